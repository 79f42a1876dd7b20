#include "desktop/editor/ConditionDialog.h"

#include <QComboBox>
#include <QEvent>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>

#include "desktop/common/Text.h"
#include "desktop/common/WindowStyle.h"

namespace tarvo {

namespace {
constexpr int ClientWidth = 222;
constexpr int ClientHeight = 73;
constexpr int ConditionCount = 4;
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
    auto* caption = new QLabel(QStringLiteral("Conditii Posibile:"), this);
    caption->setObjectName(QStringLiteral("Label1"));
    caption->setGeometry(0, 0, 217, 22);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFont(CourierFont(19, true));

    keywordLabel_ = new QLabel(QStringLiteral("Daca"), this);
    keywordLabel_->setObjectName(QStringLiteral("Label2"));
    keywordLabel_->setFont(CourierFont(19));
    keywordLabel_->move(0, 20);
    keywordLabel_->adjustSize();

    conditionBox_ = new QComboBox(this);
    conditionBox_->setObjectName(QStringLiteral("ComboBox1"));
    conditionBox_->setEditable(true);
    // Typed text is never completed into an entry nor added to the list: it is replaced.
    conditionBox_->setCompleter(nullptr);
    conditionBox_->setInsertPolicy(QComboBox::NoInsert);
    conditionBox_->setFont(CourierFont(12));
    conditionBox_->setGeometry(64, 20, 153, conditionBox_->sizeHint().height());
    conditionBox_->addItems({QStringLiteral("E_Margine"), QStringLiteral("Nu E_Margine"), QStringLiteral("E_Linie"),
                             QStringLiteral("Nu E_Linie")});

    auto* ok = new QPushButton(QStringLiteral("O.k."), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setGeometry(0, 48, 221, 25);
    // Neither the default nor the cancel button: Return and Escape do nothing.
    ok->setAutoDefault(false);
    ok->setDefault(false);
    setTabOrder(conditionBox_, ok);
    connect(conditionBox_, &QComboBox::editTextChanged, this, &ConditionDialog::KeepToAnEntry);
    connect(ok, &QPushButton::clicked, this, &ConditionDialog::accept);
}

QString ConditionDialog::Choose(const QString& blockKeyword) {
    keyword_ = blockKeyword;
    exec();
    return condition_;
}

QStringList ConditionDialog::Conditions() const {
    QStringList entries;
    for (int e = 1; e <= ConditionCount; ++e) entries << FromBytes(vocabulary_.Condition(e));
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

void ConditionDialog::ShowKeyword() {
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

void ConditionDialog::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) condition_ = conditionBox_->currentText();
    QDialog::hideEvent(event);
}

}  // namespace tarvo
