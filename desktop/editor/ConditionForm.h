#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>

#include "core/language/Vocabulary.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tarvo {

// The condition dialog: the four conditions of the applied language, under the keyword of the
// block being built. It cannot be cancelled; whatever closes it leaves one of the four
// conditions in ConditionText.
class TConditionForm : public QDialog {
    Q_OBJECT

public:
    explicit TConditionForm(const Vocabulary& vocabulary, QWidget* parent = nullptr);

    // The hand-over with the inserting command: the block's keyword (at most 10 characters,
    // set before showing) and the condition chosen (set whenever the dialog closes).
    QString ConditionLabel;
    QString ConditionText;

    QLabel* Label1;
    QLabel* Label2;
    QComboBox* ComboBox1;
    QPushButton* Button1;

    // Shows the dialog under the block's keyword until its button closes it; the condition chosen.
    QString Choose(const QString& blockKeyword);

    void FormShow();
    void FormActivate();
    void ComboBox1Change();
    void Button1Click();
    void FormClose();

    // Only Button1 closes the dialog: Escape and the window's close request change nothing.
    void reject() override {}

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildControls();
    QStringList Conditions() const;
    void FillList();

    const Vocabulary& vocabulary_;
    bool filling_ = false;
};

}  // namespace tarvo
