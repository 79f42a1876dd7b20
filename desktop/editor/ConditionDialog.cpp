#include "desktop/editor/ConditionDialog.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "desktop/common/Text.h"
#include "desktop/common/WindowStyle.h"
#include "desktop/common/Zoom.h"
#include "drawing/DesignedTexts.h"

namespace tarvo {

namespace {
constexpr int ClientWidth = 222;
constexpr int ClientHeight = 73;
constexpr int ConditionCount = 4;
constexpr int MinKeywordPixels = 8;  // smaller is no longer legible
}  // namespace

ConditionDialog::ConditionDialog(const Vocabulary& vocabulary, QWidget* parent)
    : QDialog(parent), vocabulary_(vocabulary) {
    setObjectName(QStringLiteral("ConditionForm"));
    setWindowTitle(QStringLiteral("Alegeti Conditia"));
    // A title bar without any button: no system menu, no close button.
    setWindowFlags(TitleBarOnly);
    setFont(DesignFont());
    setFixedSize(ClientWidth, ClientHeight);
    BuildControls();
}

void ConditionDialog::BuildControls() {
    const TextPlace& heading = FindTextPlace("ConditionForm", "Label1");
    auto* caption = new QLabel(QStringLiteral("Conditii Posibile:"), this);
    caption->setObjectName(QString::fromLatin1(heading.control));
    caption->setGeometry(heading.place);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFont(MakeFont(heading.font));

    const TextPlace& keyword = FindTextPlace("ConditionForm", "Label2");
    keywordLabel_ = new QLabel(QStringLiteral("Daca"), this);
    keywordLabel_->setObjectName(QString::fromLatin1(keyword.control));
    keywordLabel_->setFont(MakeFont(keyword.font));
    keywordLabel_->move(keyword.place.topLeft());
    keywordLabel_->adjustSize();

    conditionBox_ = new QComboBox(this);
    conditionBox_->setObjectName(QStringLiteral("ComboBox1"));
    conditionBox_->setEditable(true);
    // Typed text is never completed into an entry nor added to the list: it is replaced.
    conditionBox_->setCompleter(nullptr);
    conditionBox_->setInsertPolicy(QComboBox::NoInsert);
    conditionBox_->setFont(CourierFont(12));
    // The list begins where the keyword's room ends.
    conditionBox_->setGeometry(keyword.place.right() + 1, keyword.place.top(), 153, conditionBox_->sizeHint().height());
    conditionBox_->addItems({QStringLiteral("E_Margine"), QStringLiteral("Nu E_Margine"), QStringLiteral("E_Linie"),
                             QStringLiteral("Nu E_Linie")});

    const TextPlace& button = FindTextPlace("ConditionForm", "Button1");
    auto* ok = new QPushButton(QStringLiteral("O.k."), this);
    ok->setObjectName(QString::fromLatin1(button.control));
    ok->setGeometry(button.place);
    ok->setFont(MakeFont(button.font));
    // Return is taken by the dialog itself (keyPressEvent): as the default button it would be
    // drawn otherwise than designed.
    ok->setAutoDefault(false);
    ok->setDefault(false);
    setTabOrder(conditionBox_, ok);
    connect(conditionBox_, &QComboBox::editTextChanged, this, &ConditionDialog::KeepToAnEntry);
    connect(ok, &QPushButton::clicked, this, &ConditionDialog::accept);
}

std::optional<QString> ConditionDialog::Choose(const QString& blockKeyword, const CodePage& page) {
    keyword_ = blockKeyword;
    page_ = &page;
    if (exec() != Accepted) return std::nullopt;
    return condition_;
}

QStringList ConditionDialog::Conditions() const {
    QStringList entries;
    for (int e = 1; e <= ConditionCount; ++e) entries << FromBytes(vocabulary_.Condition(e), *page_);
    return entries;
}

// Refills the list from the vocabulary, leaving the text shown as it was.
void ConditionDialog::FillList() {
    const QString shown = conditionBox_->currentText();
    filling_ = true;
    conditionBox_->clear();
    conditionBox_->addItems(Conditions());
    conditionBox_->setEditText(shown);
    filling_ = false;
}

void ConditionDialog::StartOnFirstCondition() {
    FillList();
    conditionBox_->setEditText(Conditions().first());
}

// A keyword wider than its room would run under the list and be cut; it is drawn smaller
// instead. The keyword itself stays, since every saved program of the language uses it.
// Set as the dialog shows, after its zoom: font and room are the zoom's.
void ConditionDialog::ShowKeyword() {
    const TextPlace& place = FindTextPlace("ConditionForm", "Label2");
    const int k = ZoomOf(*this);
    QFont font = MakeFont(place.font);
    font.setPixelSize(font.pixelSize() * k);
    while (font.pixelSize() > MinKeywordPixels * k && QFontMetrics(font).horizontalAdvance(keyword_) > Room(place) * k)
        font.setPixelSize(font.pixelSize() - 1);
    keywordLabel_->setFont(font);
    keywordLabel_->setText(keyword_);
    keywordLabel_->adjustSize();
    FillList();
}

// Text that is no entry, exactly (case and blanks count), gives way to the first entry.
void ConditionDialog::KeepToAnEntry() {
    if (filling_ || conditionBox_->count() == 0) return;
    if (conditionBox_->findText(conditionBox_->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        conditionBox_->setEditText(conditionBox_->itemText(0));
}

bool ConditionDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) ShowKeyword();
    return QDialog::event(event);
}

// Showing runs the show and then the activation step, also where the platform delivers no
// activation, so the label and the first entry are right on every showing.
void ConditionDialog::showEvent(QShowEvent* event) {
    CentreOnScreen(this);
    StartOnFirstCondition();
    ShowKeyword();
    QDialog::showEvent(event);
}

// Return takes the condition shown, as the button does, wherever the keyboard is; while the
// list is open, the list takes it first to choose its entry. Escape cancels (the dialog's own).
void ConditionDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return accept();
    QDialog::keyPressEvent(event);
}

void ConditionDialog::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) condition_ = conditionBox_->currentText();
    QDialog::hideEvent(event);
}

}  // namespace tarvo
