#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/language/Vocabulary.h"

namespace tarvo {

// The commands that write a template into the program.
enum class Insertion { Step, Jump, Rotate, Repeat, Procedure, Call, While, IfElse };

// A closing line is a short text: whatever lies beyond this is cut off.
constexpr std::size_t MaxClosingLineLength = 255;
// The block keyword shown in front of the condition list.
constexpr std::size_t MaxConditionLabelLength = 10;

// The lines a command writes, from top to bottom, in the vocabulary's words. The argument is
// what the command asked for: the count (in decimal), the procedure's name or the condition;
// it is written as given. The simple commands take none.
std::vector<std::string> TemplateLines(const Vocabulary& vocabulary, Insertion command, std::string_view argument = {});

// The repeat count the pupil answered, in decimal; throws ConversionError when the answer is
// not a whole number.
std::string RepeatCount(std::string_view answer);

// The keyword of a while or an if block, cut to the condition dialog's label.
std::string ConditionLabelFor(const Vocabulary& vocabulary, Insertion command);

}  // namespace tarvo
