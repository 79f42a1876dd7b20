#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>

#include "core/language/Vocabulary.h"
#include "core/localisation/CodePage.h"

class QComboBox;
class QLabel;

namespace tarvo {

// The condition dialog: the four conditions of the applied language, under the keyword of the
// block being built. It cannot be cancelled; whatever closes it leaves one of the four
// conditions as its condition.
class ConditionDialog : public QDialog {
    Q_OBJECT

public:
    explicit ConditionDialog(const Vocabulary& vocabulary, QWidget* parent = nullptr);

    // Shows the dialog under the block's keyword (at most 10 characters) until its button
    // closes it; returns the condition then chosen.
    QString Choose(const QString& blockKeyword, const CodePage& page);
    // The condition chosen when the dialog last closed; empty before it first closed.
    const QString& Condition() const { return condition_; }

    // Only its button closes the dialog: Escape and the window's close request change nothing.
    void reject() override {}

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildControls();
    QStringList Conditions() const;
    void FillList();
    void StartOnFirstCondition();
    void ShowKeyword();
    void KeepToAnEntry();

    const Vocabulary& vocabulary_;
    const CodePage* page_ = &Latin1();  // the conditions' words are written in
    QString keyword_;
    QString condition_;
    QLabel* keywordLabel_ = nullptr;
    QComboBox* conditionBox_ = nullptr;
    bool filling_ = false;
};

}  // namespace tarvo
