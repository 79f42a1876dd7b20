#pragma once
#include <string>
#include <vector>

#include "core/language/Vocabulary.h"

namespace tarvo {

// Where and why a check rejected a program; the editor uses it to show the place.
struct CheckReport {
    bool accepted = true;
    // The line at which the line-by-line check stopped, or -1 when every line passed and only
    // the count of "[" or "]" lines was wrong.
    int stopLine = -1;
    int openingCount = 0;
    int closingCount = 0;
    // For a count fault: the first surplus "[" or "]" line, or where the missing one belongs.
    int countLine = -1;
};

// Decides whether the lines may be run; leaves the comment state in the vocabulary for the run.
bool CheckProgram(const std::vector<std::string>& lines, Vocabulary& vocabulary, CheckReport* report = nullptr);

}  // namespace tarvo
