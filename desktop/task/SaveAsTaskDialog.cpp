/*
 * Builds the dialog that saves the current drawing as a task: its title, text, kind, limits on
 * program lines and commands, and whether the end point and heading are kept. TaskSaver runs the
 * dialog, and TaskOf combines its settings with a TaskSource into a Task. TaskSaver then asks for
 * a file name through a FileChooser kept from one save to the next. It writes the task text
 * atomically and shows an error when writing fails. Every caption is decoded from the language
 * texts in their code page, and the task's own texts are encoded back into that same page.
 */
#include "desktop/task/SaveAsTaskDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextDocument>

#include "core/io/AtomicWrite.h"
#include "core/localisation/Language.h"
#include "desktop/common/FileChooser.h"
#include "desktop/common/MessageBoxes.h"
#include "desktop/common/Text.h"

namespace tarvo {

namespace {

// A task needs no more program lines than the editor shows in a lesson, and the command limit
// stays far below what the runner carries out in a moment.
constexpr int kMostLines = 999;
constexpr int kMostCommands = 1000000;

QString Words(const LanguageTexts& texts, const char* key) { return FromBytes(texts.Text(key), *texts.codePage); }

// A limit from 1 up, 0 standing for none.
QSpinBox* LimitBox(QWidget* parent, const char* name, int most, const QString& none) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // The range starts at 0 so that the lowest value shows the special text instead of a number;
    // TaskOf reads 0 as no limit.
    box->setRange(0, most);
    box->setSpecialValueText(none);
    return box;
}

// The task's text box is five lines high in whatever font it has, so that it grows with the
// window's zoom as the words in it do.
class FiveLinesHigh : public QPlainTextEdit {
public:
    explicit FiveLinesHigh(QWidget* parent) : QPlainTextEdit(parent) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override {
        // The document margin counts on top and bottom and the frame on both edges; for example, a
        // line spacing of 16, a margin of 4 and a frame of 1 give 5*16 + 8 + 2 = 90 pixels.
        const int margins = static_cast<int>(2 * document()->documentMargin());
        return {QPlainTextEdit::sizeHint().width(), 5 * fontMetrics().lineSpacing() + margins + 2 * frameWidth()};
    }
    // The minimum height equals the hint's, so together with the fixed vertical policy the layout
    // never squeezes the box below five lines.
    QSize minimumSizeHint() const override { return {QPlainTextEdit::minimumSizeHint().width(), sizeHint().height()}; }
};

// The label names the control for a screen reader as well, and its access key moves to it.
void Label(QFormLayout& form, QWidget* control, const QString& caption) {
    auto* label = new QLabel(caption, form.parentWidget());
    label->setBuddy(control);
    control->setAccessibleName(WithoutMnemonics(caption));
    form.addRow(label, control);
}

}  // namespace

SaveAsTaskDialog::SaveAsTaskDialog(QWidget* parent, const LanguageTexts& texts, bool drawn)
    : QDialog(parent), texts_(texts) {
    setObjectName(QStringLiteral("SaveAsTaskDialog1"));
    setWindowTitle(Words(texts, "SaveAsTaskTitle"));
    auto* form = new QFormLayout(this);
    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("TaskTitleEdit"));
    Label(*form, title_, Words(texts, "SaveAsTaskName"));
    text_ = new FiveLinesHigh(this);
    text_->setObjectName(QStringLiteral("TaskTextEdit"));
    text_->setTabChangesFocus(true);
    Label(*form, text_, Words(texts, "SaveAsTaskText"));
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("TaskKindBox"));
    kind_->addItem(Words(texts, "SaveAsTaskDraw"));
    kind_->addItem(Words(texts, "SaveAsTaskPredict"));
    Label(*form, kind_, Words(texts, "SaveAsTaskKind"));
    const QString none = Words(texts, "SaveAsTaskNoLimit");
    maxLines_ = LimitBox(this, "TaskMaxLinesBox", kMostLines, none);
    Label(*form, maxLines_, Words(texts, "SaveAsTaskMaxLines"));
    maxCommands_ = LimitBox(this, "TaskMaxCommandsBox", kMostCommands, none);
    Label(*form, maxCommands_, Words(texts, "SaveAsTaskMaxCommands"));
    // The file names a heading only together with an end point.
    end_ = new QCheckBox(Words(texts, "SaveAsTaskEnd"), this);
    end_->setObjectName(QStringLiteral("TaskEndBox"));
    end_->setAccessibleName(WithoutMnemonics(end_->text()));
    heading_ = new QCheckBox(Words(texts, "SaveAsTaskHeading"), this);
    heading_->setObjectName(QStringLiteral("TaskHeadingBox"));
    heading_->setAccessibleName(WithoutMnemonics(heading_->text()));
    // Disabled at first because the end box starts unticked; the connection below keeps the two in
    // step.
    heading_->setEnabled(false);
    connect(end_, &QCheckBox::toggled, heading_, &QWidget::setEnabled);
    form->addRow(end_);
    form->addRow(heading_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("TaskButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Without a drawing there is no target to save, so OK works only while the end box is ticked,
    // and that box's toggling switches OK on and off.
    if (!drawn) {
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        ok->setEnabled(false);
        connect(end_, &QCheckBox::toggled, ok, &QWidget::setEnabled);
    }
    form->addRow(buttons);
}

Task SaveAsTaskDialog::TaskOf(const TaskSource& source) const {
    const CodePage& page = *texts_.codePage;
    Task task;
    task.language = source.language;
    // Index 1 is the second item added, the predict kind; any other index, including -1 for no
    // selection, gives Draw.
    task.kind = kind_->currentIndex() == 1 ? TaskKind::Predict : TaskKind::Draw;
    task.title = ToBytes(title_->text(), page);
    QStringList lines = text_->toPlainText().split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();
    for (const QString& line : lines) task.text.push_back(ToBytes(line, page));
    task.start = source.start;
    task.target = source.drawing;
    if (end_->isChecked()) {
        task.end = TaskEnd{source.end.X, source.end.Y, std::nullopt};
        // A ticked heading box counts only while the end box is ticked, since the heading is read
        // inside this branch.
        if (heading_->isChecked()) task.end->heading = source.end.Heading;
    }
    if (maxLines_->value() > 0) task.maxLines = maxLines_->value();
    if (maxCommands_->value() > 0) task.maxCommands = static_cast<std::uint64_t>(maxCommands_->value());
    // Only a prediction task stores the program.
    if (task.kind == TaskKind::Predict) task.program = source.program;
    return task;
}

TaskSaver::TaskSaver(QWidget& window) : window_(window) {}

TaskSaver::~TaskSaver() = default;

bool TaskSaver::Save(const LanguageTexts& texts, const TaskSource& source, const QString& startName) {
    SaveAsTaskDialog dialog(&window_, texts, !source.drawing.Empty());
    if (dialog.exec() != QDialog::Accepted) return false;
    const Task task = dialog.TaskOf(source);
    const QStringList filters{Words(texts, "SaveAsTaskFilter")};
    // The chooser is created on the first save and reused afterwards; its texts are set again on
    // every call because the language may have changed in between.
    if (!chooser_) chooser_ = std::make_unique<FileChooser>(window_, "SaveTaskDialog1", FileChooser::Kind::Save, filters);
    chooser_->UseTexts(filters, Words(texts, "ReplaceFile"));
    const QString name = chooser_->ChooseToSave(
        [](const QString& chosen, int) {
            // Adds the extension unless the name already ends with it; for example, "house"
            // becomes "house.tvt".
            return chosen.endsWith(QLatin1String(".tvt")) ? chosen : chosen + QLatin1String(".tvt");
        },
        startName);
    // An empty name writes nothing and counts as not saved.
    if (name.isEmpty()) return false;
    if (WriteFileAtomically(PathBytes(name), WriteTaskText(task)) == WriteStatus::Written) return true;
    // Every %s in the message is replaced with the chosen file name.
    ShowError(&window_, Words(texts, "SaveAsTaskCannotWrite").replace(QLatin1String("%s"), name));
    return false;
}

}  // namespace tarvo
