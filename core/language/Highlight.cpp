#include "core/language/Highlight.h"

#include "core/language/IntegerText.h"

namespace tarvo {

namespace {

using Word = PlacedWord;

const std::string& WordText(const std::vector<Word>& words, std::size_t i) {
    static const std::string empty;
    return i < words.size() ? words[i].text : empty;
}

void Mark(std::vector<WordSpan>& spans, const std::vector<Word>& words, std::size_t i, WordKind kind) {
    if (i < words.size()) spans.push_back({static_cast<int>(words[i].start), static_cast<int>(words[i].length), kind});
}

// The condition of a while or if line: its one or two words, when they name an entry.
std::size_t MarkCondition(std::vector<WordSpan>& spans, const std::vector<Word>& words, const Vocabulary& v) {
    LineWords split{WordText(words, 0), WordText(words, 1), WordText(words, 2), WordText(words, 3)};
    if (v.MatchCondition(split) == 0) return 1;
    Mark(spans, words, 1, WordKind::Condition);
    if (split[1] != v.Negation()) return 2;
    Mark(spans, words, 2, WordKind::Condition);
    return 3;
}

void MarkArguments(std::vector<WordSpan>& spans, const std::vector<Word>& words, int slot, const Vocabulary& v) {
    switch (slot) {
        case SlotRepeat:
            if (ParseInteger(WordText(words, 1))) Mark(spans, words, 1, WordKind::Count);
            if (WordText(words, 2) == v.Keyword(SlotTimes)) Mark(spans, words, 2, WordKind::Keyword);
            break;
        case SlotEnd:
            for (int which : {EndProcedure, EndRepeat, EndCycle})
                if (WordText(words, 1) == v.EndWord(which)) {
                    Mark(spans, words, 1, WordKind::EndWord);
                    break;
                }
            break;
        case SlotProcedure:
        case SlotExecute: Mark(spans, words, 1, WordKind::Name); break;
        case SlotWhile: MarkCondition(spans, words, v); break;
        case SlotIf: {
            const std::size_t next = MarkCondition(spans, words, v);
            if (WordText(words, next) == v.Keyword(SlotThen)) Mark(spans, words, next, WordKind::Keyword);
            break;
        }
        default: break;
    }
}

}  // namespace

std::vector<WordSpan> HighlightLine(const std::string& line, const Vocabulary& vocabulary, bool& inComment) {
    std::vector<WordSpan> spans;
    const std::vector<Word> words = PlaceWords(line);
    const int whole = static_cast<int>(line.size());
    const std::string& first = WordText(words, 0);
    if (!first.empty() && first[0] == '*') {
        inComment = !inComment;
        spans.push_back({0, whole, WordKind::SkipToggle});
        return spans;
    }
    if (first.empty()) return spans;
    if (inComment) {
        spans.push_back({0, whole, WordKind::CommentBlock});
        return spans;
    }
    const int slot = vocabulary.ClassifySlot(first);
    const bool alone = words.size() == 1;
    switch (slot) {
        case NotAKeyword: return spans;
        case SlotComment: spans.push_back({0, whole, WordKind::Comment}); return spans;
        case SlotBlockStart:
        case SlotBlockEnd:
            if (alone) Mark(spans, words, 0, WordKind::Bracket);
            return spans;
        case SlotStep:
        case SlotJump:
        case SlotRotate:
            if (alone) Mark(spans, words, 0, WordKind::Keyword);
            return spans;
        default: break;
    }
    Mark(spans, words, 0, WordKind::Keyword);
    MarkArguments(spans, words, slot, vocabulary);
    return spans;
}

}  // namespace tarvo
