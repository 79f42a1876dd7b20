#pragma once
#include <string>
#include <vector>

#include "core/language/Vocabulary.h"

namespace tarvo {

// The compound commands as the help explains them, in the order the help shows them.
enum class HelpTopic { Repeat, Procedure, While, IfElse, Conditions, Comments };

// A short program that shows one compound command at work, written in the words of the
// vocabulary it is given, so that every language's help shows its own keywords. The words that
// are no keywords come from the language too: the name of the example's procedure, and the
// note of the comment example. The lines are a whole program
// as the editor would hold it: it passes the check and, run from a new field, finishes.
struct HelpExample {
    HelpTopic topic;
    std::vector<std::string> lines;
};
struct HelpWords {
    std::string procedureName;
    std::string note;
};
std::vector<HelpExample> HelpExamples(const Vocabulary& vocabulary, const HelpWords& words);

}  // namespace tarvo
