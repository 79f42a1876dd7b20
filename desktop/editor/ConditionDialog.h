#pragma once
#include <optional>

#include <QDialog>
#include <QString>
#include <QStringList>

#include "core/language/Vocabulary.h"
#include "core/localisation/CodePage.h"

class QComboBox;
class QLabel;

namespace tarvo {

// The condition dialog: the four conditions of the applied language, under the keyword of the
// block being built. Its button or Return takes the condition shown; Escape (or the window's
// close request) cancels, so that a pupil at the keyboard can also change their mind. Whatever
// closes it leaves one of the four conditions as its condition.
class ConditionDialog : public QDialog {
    Q_OBJECT

public:
    explicit ConditionDialog(const Vocabulary& vocabulary, QWidget* parent = nullptr);

    // Shows the dialog under the block's keyword (at most 10 characters) until it closes;
    // returns the condition then chosen, or nothing when it was cancelled.
    std::optional<QString> Choose(const QString& blockKeyword, const CodePage& page);
    // The condition chosen when the dialog last closed; empty before it first closed.
    const QString& Condition() const { return condition_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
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
