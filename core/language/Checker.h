#pragma once
#include <string>
#include <vector>

#include "core/language/Vocabulary.h"

namespace tarvo {

// A repeat, while or procedure whose closing line is missing or is not the right one: its
// first line, and the closing line it needs, in the language's words ("END REPEAT").
struct UnclosedBlock {
    int line;
    std::string closingLine;
};

// Where and why a check rejected a program; the editor uses it to show the place.
struct CheckReport {
    bool accepted = true;
    // The line at which the line-by-line check stopped, or -1 when every line passed and only
    // the count of "[" or "]" lines or the blocks were wrong.
    int stopLine = -1;
    // The first word of that line when it is no word of the language (as read: upper-cased);
    // empty when the line was rejected for the words after its keyword.
    std::string unknownWord;
    int openingCount = 0;
    int closingCount = 0;
    // For a count fault: the first surplus "[" or "]" line, or where the missing one belongs.
    int countLine = -1;
    // When the lines and the counts passed: every block that a run would look past its end
    // for, in the order of their first lines.
    std::vector<UnclosedBlock> unclosed;
};

// Decides whether the lines may be run: each line's words, one "[" and one "]" line, and
// every repeat, while and procedure closed. Leaves the comment state in the vocabulary for
// the run.
bool CheckProgram(const std::vector<std::string>& lines, Vocabulary& vocabulary, CheckReport* report = nullptr);

// The first two of those: whether the program is written in the language's words, whatever
// state its blocks are in (a program being written, one to be rewritten in other words).
bool CheckWords(const std::vector<std::string>& lines, Vocabulary& vocabulary, CheckReport* report = nullptr);

}  // namespace tarvo
