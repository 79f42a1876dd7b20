#include "core/program/Templates.h"

#include "core/language/IntegerText.h"
#include "core/language/SlotTable.h"

namespace tarvo {

namespace {
constexpr int None = -1;

// One line of a template: a keyword, then (when it has a tail) a blank and the argument,
// optionally followed by a blank and a trailing keyword; or the closing line of the block the
// template's first line opens, with that block's end word.
struct Shape {
    int slot;
    bool argument = false;
    int trailingSlot = None;
    bool closes = false;
};

const Shape kEmpty{SlotEmpty};

struct TemplateRow {
    Insertion command;
    std::vector<Shape> lines;
};

// Each command's lines, in the layouts the interpreter runs.
const TemplateRow kTemplates[] = {
    {Insertion::Step, {{SlotStep}}},
    {Insertion::Jump, {{SlotJump}}},
    {Insertion::Rotate, {{SlotRotate}}},
    {Insertion::Repeat, {{SlotRepeat, true, SlotTimes}, kEmpty, {SlotEnd, false, None, true}}},
    {Insertion::Procedure, {{SlotProcedure, true}, kEmpty, {SlotEnd, false, None, true}}},
    {Insertion::Call, {{SlotExecute, true}}},
    {Insertion::While, {{SlotWhile, true}, kEmpty, {SlotEnd, false, None, true}}},
    {Insertion::IfElse, {{SlotIf, true, SlotThen}, kEmpty, {SlotElse}, kEmpty}},
};

std::string BuildLine(const Vocabulary& vocabulary, const Shape& shape, int openingSlot, std::string_view argument) {
    std::string line = vocabulary.Keyword(shape.slot);
    if (shape.closes) {
        line += ' ';
        line += vocabulary.EndWord(FactsOf(openingSlot).endWord);
        return line.substr(0, MaxClosingLineLength);
    }
    if (!shape.argument) return line;
    line += ' ';
    line += argument;
    if (shape.trailingSlot != None) {
        line += ' ';
        line += vocabulary.Keyword(shape.trailingSlot);
    }
    return line;
}
}  // namespace

std::vector<std::string> TemplateLines(const Vocabulary& vocabulary, Insertion command, std::string_view argument) {
    std::vector<std::string> lines;
    for (const TemplateRow& row : kTemplates) {
        if (row.command != command) continue;
        for (const Shape& shape : row.lines) lines.push_back(BuildLine(vocabulary, shape, row.lines[0].slot, argument));
    }
    return lines;
}

std::string RepeatCount(std::string_view answer) { return std::to_string(StrToInt(answer)); }

std::string ConditionLabelFor(const Vocabulary& vocabulary, Insertion command) {
    const int slot = command == Insertion::IfElse ? SlotIf : SlotWhile;
    return vocabulary.Keyword(slot).substr(0, MaxConditionLabelLength);
}

}  // namespace tarvo
