#pragma once
#include <vector>

#include <QString>

#include "desktop/common/Commands.h"

#include "core/language/Vocabulary.h"
#include "core/program/Templates.h"

class QWidget;

namespace tarvo {

class ProgramEditor;
class ConditionDialog;

// Command insertion: the Commands menu and, in automatic mode, the quick buttons write their
// command's template into the program at the caret, in the words of the applied language.
// The compound commands ask first: a count, a name or a condition.
class InsertionCommands {
public:
    // The prompts and boxes belong to the window.
    InsertionCommands(QWidget& window, ProgramEditor& editor, const Vocabulary& vocabulary);
    InsertionCommands(const InsertionCommands&) = delete;
    InsertionCommands& operator=(const InsertionCommands&) = delete;

    // The dialog that hands over the condition of a while or if-else block; without one,
    // those blocks are not inserted.
    void UseConditionDialog(ConditionDialog* dialog) { conditions_ = dialog; }
    // The items of the Commands menu (the submenu named menu), in menu order.
    std::vector<MenuCommand> MenuCommands(const char* menu);

    void InsertStep();
    void InsertJump();
    void InsertRotate();
    // Each prompt is titled with the caption of the command's menu item.
    void InsertRepeat(const QString& title);
    void InsertProcedure(const QString& title);
    void InsertCall(const QString& title);
    void InsertWhile();
    void InsertIfElse();

private:
    void InsertSimple(Insertion command);
    void InsertConditionBlock(Insertion command);

    QWidget& window_;
    ProgramEditor& editor_;
    const Vocabulary& vocabulary_;
    ConditionDialog* conditions_ = nullptr;
};

}  // namespace tarvo
