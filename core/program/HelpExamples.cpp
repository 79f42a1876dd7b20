#include "core/program/HelpExamples.h"

namespace tarvo {

namespace {
// One line of an example: keyword slots and literal words, joined by blanks. A negative slot
// is no keyword: an end word, a condition or the procedure's name.
enum Word : int {
    Name = -1,
    EndOfRepeat = -2,
    EndOfProcedure = -3,
    EndOfWhile = -4,
    AtEdge = -5,
    NotAtEdge = -6,
    LineAhead = -7,
    Count2 = -8,
    Count4 = -9,
    Count20 = -10,
    Note = -11,
};

struct ExampleRow {
    HelpTopic topic;
    std::vector<std::vector<int>> lines;
};

// Small enough to read at a glance; each draws something that shows what its command does.
const ExampleRow kExamples[] = {
    // A square: four times a side and a quarter turn.
    {HelpTopic::Repeat,
     {{SlotBlockStart}, {SlotRepeat, Count4, SlotTimes}, {SlotStep}, {SlotRotate}, {SlotEnd, EndOfRepeat},
      {SlotBlockEnd}}},
    // A dashed line: the procedure draws one dash and leaves a gap, the main block calls it.
    {HelpTopic::Procedure,
     {{SlotProcedure, Name}, {SlotStep}, {SlotJump}, {SlotEnd, EndOfProcedure}, {SlotBlockStart},
      {SlotExecute, Name}, {SlotExecute, Name}, {SlotExecute, Name}, {SlotBlockEnd}}},
    // As far as the field goes.
    {HelpTopic::While, {{SlotBlockStart}, {SlotWhile, NotAtEdge}, {SlotStep}, {SlotEnd, EndOfWhile}, {SlotBlockEnd}}},
    // Along the top edge, then down the side: the edge decides, pass by pass.
    {HelpTopic::IfElse,
     {{SlotBlockStart}, {SlotRepeat, Count20, SlotTimes}, {SlotIf, AtEdge, SlotThen}, {SlotRotate}, {SlotElse},
      {SlotStep}, {SlotEnd, EndOfRepeat}, {SlotBlockEnd}}},
    // Back along a line just drawn: the line ahead makes Tarvo jump instead of drawing again.
    {HelpTopic::Conditions,
     {{SlotBlockStart}, {SlotStep}, {SlotStep}, {SlotRotate}, {SlotRotate}, {SlotRepeat, Count2, SlotTimes},
      {SlotIf, LineAhead, SlotThen}, {SlotJump}, {SlotElse}, {SlotStep}, {SlotEnd, EndOfRepeat}, {SlotBlockEnd}}},
    // A note, and two moves switched off between the star lines.
    {HelpTopic::Comments,
     {{SlotComment, Note}, {SlotBlockStart}, {SlotStep}, {SlotSkipToggle}, {SlotStep}, {SlotStep}, {SlotSkipToggle},
      {SlotRotate}, {SlotStep}, {SlotBlockEnd}}},
};

std::string WordText(const Vocabulary& vocabulary, int word, const HelpWords& words) {
    switch (word) {
        case Name: return words.procedureName;
        case Note: return words.note;
        case EndOfRepeat: return vocabulary.EndWord(EndRepeat);
        case EndOfProcedure: return vocabulary.EndWord(EndProcedure);
        case EndOfWhile: return vocabulary.EndWord(EndCycle);
        case AtEdge: return vocabulary.Condition(ConditionAtEdge);
        case NotAtEdge: return vocabulary.Condition(ConditionNotAtEdge);
        case LineAhead: return vocabulary.Condition(ConditionLineAhead);
        case Count2: return "2";
        case Count4: return "4";
        case Count20: return "20";
        default: return vocabulary.Keyword(word);
    }
}
}  // namespace

std::vector<HelpExample> HelpExamples(const Vocabulary& vocabulary, const HelpWords& helpWords) {
    std::vector<HelpExample> examples;
    for (const ExampleRow& row : kExamples) {
        HelpExample example{row.topic, {}};
        for (const std::vector<int>& words : row.lines) {
            std::string line;
            for (int word : words) {
                if (!line.empty()) line += ' ';
                line += WordText(vocabulary, word, helpWords);
            }
            example.lines.push_back(line);
        }
        examples.push_back(std::move(example));
    }
    return examples;
}

}  // namespace tarvo
