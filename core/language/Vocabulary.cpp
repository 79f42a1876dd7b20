/*
 * Fills the keyword, end-word, negation and condition tables from a language file's values and
 * classifies words against them. The block brackets, comment mark and skip toggle are fixed in
 * every language; only the twelve language keywords, end words and conditions come from the file,
 * cut to their maximum lengths. Each change that classification depends on bumps the generation
 * counter.
 */
#include "core/language/Vocabulary.h"

#include <algorithm>
#include <initializer_list>

namespace tarvo {

namespace {
std::string Cut(const std::string& text, std::size_t width) { return text.substr(0, width); }
}  // namespace

void Vocabulary::SetKeywordTexts(const KeywordValues& v) {
    KeywordTable[SlotEmpty] = "";
    KeywordTable[SlotBlockStart] = "[";
    KeywordTable[SlotBlockEnd] = "]";
    KeywordTable[SlotComment] = "//";
    KeywordTable[SlotSkipToggle] = "*";
    const std::string* keyed[] = {&v.FStep, &v.FJump,  &v.FRotate, &v.FRepeat, &v.FEnd,   &v.FProcedure,
                                  &v.FExecute, &v.FWhile, &v.FIf, &v.FElse, &v.FTimes, &v.FThen};
    // The twelve values fill slots SlotStep through SlotThen in order, so the order of keyed must
    // follow the slot numbers.
    for (int i = 0; i < 12; ++i) KeywordTable[static_cast<std::size_t>(SlotStep + i)] = Cut(*keyed[i], MaxKeywordLength);

    EndWords[EndProcedure] = Cut(v.SFProcedure, MaxEndWordLength);
    EndWords[EndRepeat] = Cut(v.SFRepeat, MaxEndWordLength);
    EndWords[EndCycle] = Cut(v.SFCycle, MaxEndWordLength);
    ConditionTable[0] = Cut(v.Cond1, MaxConditionLength);
    ConditionTable[2] = Cut(v.Cond2, MaxConditionLength);
    NegationWord = Cut(v.NO_Cond, MaxEndWordLength);
    // Negated conditions are built, not read, so NegationWord must be set first: with negation
    // "NOT" and Cond1 "EDGE", entry 1 becomes "NOT EDGE".
    ConditionTable[1] = Cut(NegationWord + " " + ConditionTable[0], MaxConditionLength);
    ConditionTable[3] = Cut(NegationWord + " " + ConditionTable[2], MaxConditionLength);
    ++generation_;
}

void Vocabulary::SetInComment(bool value) {
    if (inComment_ == value) return;
    inComment_ = value;
    ++generation_;
}

int Vocabulary::ClassifySlot(std::string_view word) const {
    int result = NotAKeyword;
    // The loop keeps the last match, so where two slots share a text the higher slot wins.
    for (int slot = 0; slot < SlotCount; ++slot)
        if (word == KeywordTable[static_cast<std::size_t>(slot)]) result = slot;
    // Any word beginning with '*' is the skip toggle, whatever follows the star.
    if (!word.empty() && word[0] == '*') result = SlotSkipToggle;
    return result;
}

int Vocabulary::ClassifyWord(std::string_view word) const {
    // Inside a comment only a word beginning with '*' is still classified, so only a skip toggle
    // can end the comment.
    if (inComment_ && !word.empty() && word[0] != '*') return InsideComment;
    return ClassifySlot(word);
}

ConditionEntry Vocabulary::MatchCondition(const LineWords& words) const {
    // A negated condition spans two words, so words 1 and 2 are joined with one blank before the
    // text is cut to 12 characters and compared with each entry.
    std::string text = words[1] == NegationWord ? NegationWord + " " + words[2] : words[1];
    text.resize(std::min(text.size(), MaxConditionTextLength));
    ConditionEntry result = NoCondition;
    for (ConditionEntry entry : {ConditionAtEdge, ConditionNotAtEdge, ConditionLineAhead, ConditionNoLineAhead})
        if (text == Condition(entry)) result = entry;
    return result;
}

}  // namespace tarvo
