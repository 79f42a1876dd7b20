/*
 * Builds the task strip as a sunken frame holding one column of labels and buttons, and sets what
 * they show. Each Show method writes its texts and hides any label or button whose text is empty,
 * so the column closes up around what is left. The buttons are handed out through the header's
 * accessors for the session to connect. The panel starts hidden.
 */
#include "desktop/task/TaskPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {
// Every label of the panel is made alike: wrapped at the panel's width, shown as plain text so a
// task's words are never read as markup, and anchored top left.
QLabel* Label(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
}  // namespace

TaskPanel::TaskPanel(QWidget& clientArea, int left, int height) : QFrame(&clientArea) {
    setObjectName(QStringLiteral("TaskPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The frame starts 2 pixels below the client area's top at the given left edge, is Width
    // pixels wide, and ends at the given height.
    setGeometry(left, 2, Width, height - 2);
    title_ = Label(this, "TaskTitle");
    // The title and the verdict share this one bold copy of the title's font.
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    text_ = Label(this, "TaskText");
    place_ = Label(this, "TaskPlace");
    previous_ = new QPushButton(this);
    previous_->setObjectName(QStringLiteral("TaskPrevious"));
    next_ = new QPushButton(this);
    next_->setObjectName(QStringLiteral("TaskNext"));
    solved_ = Label(this, "TaskSolvedMark");
    clearPrediction_ = new QPushButton(this);
    clearPrediction_->setObjectName(QStringLiteral("TaskClearPrediction"));
    verdict_ = Label(this, "TaskVerdict");
    verdict_->setFont(bold);
    counts_ = Label(this, "TaskCounts");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(previous_);
    buttons->addWidget(next_);
    // Giving the layout this frame makes it the frame's own layout; the button row added below is
    // owned through it.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(title_);
    column->addWidget(text_);
    column->addSpacing(6);
    column->addWidget(place_);
    column->addLayout(buttons);
    column->addWidget(solved_);
    column->addWidget(clearPrediction_);
    column->addSpacing(6);
    column->addWidget(verdict_);
    column->addWidget(counts_);
    // The stretch takes the height left over, so the texts stay packed at the top however tall the
    // panel is.
    column->addStretch(1);
    hide();
}

void TaskPanel::ShowTask(const QString& title, const QString& text) {
    title_->setText(title);
    text_->setText(text);
}

void TaskPanel::ShowPlace(const QString& place, bool hasPrevious, bool hasNext) {
    place_->setText(place);
    // An empty place hides the label and both buttons together; enabling is still set, so the
    // buttons are right when a later place shows them.
    place_->setVisible(!place.isEmpty());
    previous_->setVisible(!place.isEmpty());
    next_->setVisible(!place.isEmpty());
    previous_->setEnabled(hasPrevious);
    next_->setEnabled(hasNext);
}

// The mark is a tick and a word, so that it does not rest on a colour.
void TaskPanel::ShowSolved(const QString& solvedWord, bool solved) {
    solved_->setText(solved ? QString(QChar(0x2713)) + QLatin1Char(' ') + solvedWord : QString());
    solved_->setVisible(solved);
}

void TaskPanel::ShowVerdict(const QString& verdict, const QString& counts) {
    verdict_->setText(verdict);
    // Verdict and counts are hidden one by one, so a verdict can be shown without counts, as for a
    // prediction.
    verdict_->setVisible(!verdict.isEmpty());
    counts_->setText(counts);
    counts_->setVisible(!counts.isEmpty());
}

void TaskPanel::UseButtonTexts(const QString& previous, const QString& next, const QString& clearPrediction) {
    previous_->setText(previous);
    next_->setText(next);
    clearPrediction_->setText(clearPrediction);
}

void TaskPanel::ShowClearPrediction(bool shown) { clearPrediction_->setVisible(shown); }

}  // namespace tarvo
