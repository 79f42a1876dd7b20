#include "core/language/Checker.h"

#include "core/language/SlotTable.h"

namespace tarvo {

namespace {
// Where a wrong count of "[" or "]" lines shows: the second such line when there are too
// many, otherwise where the missing one belongs (the top for "[", the end for "]").
int CountFaultLine(const CheckReport& r, int secondOpening, int secondClosing, int lineCount) {
    if (r.openingCount > 1) return secondOpening;
    if (r.openingCount == 0) return 0;
    if (r.closingCount > 1) return secondClosing;
    return lineCount > 0 ? lineCount - 1 : 0;
}
}  // namespace

bool CheckProgram(const std::vector<std::string>& lines, Vocabulary& vocabulary, CheckReport* report) {
    CheckReport r;
    vocabulary.SetInComment(false);
    int secondOpening = -1, secondClosing = -1;
    LineWords words;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SplitWords(NormaliseLine(lines[i]), words);
        if (words[0] == "[") {
            if (++r.openingCount == 2) secondOpening = static_cast<int>(i);
        } else if (words[0] == "]") {
            if (++r.closingCount == 2) secondClosing = static_cast<int>(i);
        }
        const int slot = vocabulary.ClassifyWord(words[0]);
        const bool extraWords = !words[1].empty() || !words[2].empty() || !words[3].empty();
        if ((FactsOf(slot).standsAlone && extraWords) || slot == NotAKeyword) {
            r.accepted = false;
            r.stopLine = static_cast<int>(i);
            break;
        }
        if (slot == SlotSkipToggle) vocabulary.SetInComment(!vocabulary.InComment());
    }
    if (r.accepted && (r.openingCount != 1 || r.closingCount != 1)) {
        r.accepted = false;
        r.countLine = CountFaultLine(r, secondOpening, secondClosing, static_cast<int>(lines.size()));
    }
    if (report) *report = r;
    return r.accepted;
}

}  // namespace tarvo
