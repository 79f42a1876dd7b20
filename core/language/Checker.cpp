#include "core/language/Checker.h"

#include <algorithm>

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

constexpr int kBlockSlots[] = {SlotRepeat, SlotWhile, SlotProcedure};

// The blocks are read as a run collects a body: by the raw first word, inside "*" regions
// too (a run reads those lines), a header opening its kind of block and the end keyword with
// that kind's end word closing the nearest one open. A closing line of another kind leaves
// the blocks opened after that one without their closing lines, which is what a run trips
// over; so does the "]" of the main block for the blocks still open inside it. A closing
// line with no block of its kind open does nothing, as in a run.
std::vector<UnclosedBlock> UnclosedBlocks(const std::vector<std::string>& lines, const Vocabulary& v) {
    struct Open {
        int slot;
        int line;
    };
    std::vector<Open> open;
    std::vector<UnclosedBlock> unclosed;
    const auto closingLine = [&v](int slot) {
        return v.Keyword(SlotEnd) + " " + v.EndWord(FactsOf(slot).endWord);
    };
    // Closes the nearest open block of this kind; those opened after it stay unclosed.
    const auto close = [&](int slot) {
        const auto found = std::find_if(open.rbegin(), open.rend(), [slot](const Open& o) { return o.slot == slot; });
        if (found == open.rend()) return;
        for (auto inner = open.rbegin(); inner != found; ++inner)
            if (inner->slot != SlotBlockStart) unclosed.push_back({inner->line, closingLine(inner->slot)});
        open.erase(std::prev(found.base()), open.end());
    };
    LineWords words;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SplitWords(NormaliseLine(lines[i]), words);
        const std::string& first = words[0];
        if (first.empty()) continue;  // a keyword the language leaves empty opens nothing
        const int line = static_cast<int>(i);
        if (first == "[") open.push_back({SlotBlockStart, line});
        if (first == "]") close(SlotBlockStart);
        for (int slot : kBlockSlots)
            if (OpensBlock(words, v, slot)) open.push_back({slot, line});
        for (int slot : kBlockSlots)
            if (ClosesBlock(words, v, slot)) close(slot);
    }
    for (const Open& o : open)
        if (o.slot != SlotBlockStart) unclosed.push_back({o.line, closingLine(o.slot)});
    std::sort(unclosed.begin(), unclosed.end(),
              [](const UnclosedBlock& a, const UnclosedBlock& b) { return a.line < b.line; });
    return unclosed;
}
}  // namespace

bool CheckWords(const std::vector<std::string>& lines, Vocabulary& vocabulary, CheckReport* report) {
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
            if (slot == NotAKeyword) r.unknownWord = words[0];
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

bool CheckProgram(const std::vector<std::string>& lines, Vocabulary& vocabulary, CheckReport* report) {
    CheckReport r;
    // A "*" region left open reaches the end of the program: the run that follows reads no
    // line but the "*" lines, so it collects no block and cannot miss a closing line.
    if (CheckWords(lines, vocabulary, &r) && !vocabulary.InComment()) {
        r.unclosed = UnclosedBlocks(lines, vocabulary);
        r.accepted = r.unclosed.empty();
    }
    const bool accepted = r.accepted;
    if (report) *report = std::move(r);
    return accepted;
}

}  // namespace tarvo
