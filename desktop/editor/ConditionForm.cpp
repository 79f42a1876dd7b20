#include "desktop/editor/ConditionForm.h"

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

TConditionForm::TConditionForm(const Vocabulary& vocabulary, QWidget* parent)
    : QDialog(parent), vocabulary_(vocabulary) {
    setObjectName(QStringLiteral("ConditionForm"));
    setWindowTitle(QStringLiteral("Alegeti Conditia"));
    // A title bar without any button: no system menu, no close button.
    setWindowFlags(TitleBarOnly);
    setFont(DesignFont());
    setFixedSize(ClientWidth, ClientHeight);
    BuildControls();
    connect(ComboBox1, &QComboBox::editTextChanged, this, &TConditionForm::ComboBox1Change);
    connect(Button1, &QPushButton::clicked, this, &TConditionForm::Button1Click);
}

void TConditionForm::BuildControls() {
    Label1 = new QLabel(QStringLiteral("Conditii Posibile:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(0, 0, 217, 22);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(CourierFont(19, true));

    Label2 = new QLabel(QStringLiteral("Daca"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(CourierFont(19));
    Label2->move(0, 20);
    Label2->adjustSize();

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // Typed text is never completed into an entry nor added to the list: it is replaced.
    ComboBox1->setCompleter(nullptr);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setFont(CourierFont(12));
    ComboBox1->setGeometry(64, 20, 153, ComboBox1->sizeHint().height());
    ComboBox1->addItems({QStringLiteral("E_Margine"), QStringLiteral("Nu E_Margine"), QStringLiteral("E_Linie"),
                         QStringLiteral("Nu E_Linie")});

    Button1 = new QPushButton(QStringLiteral("O.k."), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(0, 48, 221, 25);
    // Neither the default nor the cancel button: Return and Escape do nothing.
    Button1->setAutoDefault(false);
    Button1->setDefault(false);
    setTabOrder(ComboBox1, Button1);
}

QStringList TConditionForm::Conditions() const {
    QStringList entries;
    for (int e = 1; e <= ConditionCount; ++e) {
        entries << FromBytes(vocabulary_.Condition(e));
    }
    return entries;
}

// Refills the list from the vocabulary, leaving the text shown as it was.
void TConditionForm::FillList() {
    const QString shown = ComboBox1->currentText();
    filling_ = true;
    ComboBox1->clear();
    ComboBox1->addItems(Conditions());
    ComboBox1->setEditText(shown);
    filling_ = false;
}

QString TConditionForm::Choose(const QString& blockKeyword) {
    ConditionLabel = blockKeyword;
    exec();
    return ConditionText;
}

void TConditionForm::FormShow() {
    FillList();
    ComboBox1->setEditText(Conditions().first());
}

void TConditionForm::FormActivate() {
    Label2->setText(ConditionLabel);
    Label2->adjustSize();
    FillList();
}

void TConditionForm::ComboBox1Change() {
    if (filling_ || ComboBox1->count() == 0) return;
    // Exact: case and blanks count.
    if (ComboBox1->findText(ComboBox1->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        ComboBox1->setEditText(ComboBox1->itemText(0));
}

void TConditionForm::Button1Click() { accept(); }

void TConditionForm::FormClose() { ConditionText = ComboBox1->currentText(); }

bool TConditionForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

// Showing runs the show and then the activation step, also where the platform delivers no
// activation, so the label and the first entry are right on every showing.
void TConditionForm::showEvent(QShowEvent* event) {
    CentreOnScreen(this);
    FormShow();
    FormActivate();
    QDialog::showEvent(event);
}

void TConditionForm::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) FormClose();
    QDialog::hideEvent(event);
}

}  // namespace tarvo
