#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/language/Words.h"

namespace tarvo {

// Keyword slots, numbered as the language files and the editor's templates refer to them.
enum Slot : int {
    SlotEmpty = 0,
    SlotBlockStart = 1,
    SlotBlockEnd = 2,
    SlotComment = 3,
    SlotStep = 4,
    SlotJump = 5,
    SlotRotate = 6,
    SlotRepeat = 7,
    SlotEnd = 8,
    SlotProcedure = 9,
    SlotExecute = 10,
    SlotWhile = 11,
    SlotIf = 12,
    SlotElse = 13,
    SlotTimes = 14,
    SlotThen = 15,
    SlotSkipToggle = 16,
    SlotCount = 17,
    InsideComment = 250,
    NotAKeyword = 255,
};

constexpr std::size_t MaxKeywordLength = 20;
constexpr std::size_t MaxEndWordLength = 255;
constexpr std::size_t MaxConditionLength = 50;
constexpr std::size_t MaxConditionTextLength = 12;

// The vocabulary values of a language file, as read (neither trimmed nor upper-cased).
struct KeywordValues {
    std::string FStep, FJump, FRotate, FRepeat, FEnd, FProcedure, FExecute, FWhile, FIf, FElse,
        FTimes, FThen;
    std::string SFProcedure, SFRepeat, SFCycle;
    std::string Cond1, Cond2, NO_Cond;
};

enum EndWordIndex : int { EndProcedure = 0, EndRepeat = 1, EndCycle = 2 };

// The entries of the condition table, numbered as the condition dialog lists them: the edge
// condition, its negation, the line condition, its negation. 0 names no condition.
enum ConditionEntry : int {
    NoCondition = 0,
    ConditionAtEdge = 1,
    ConditionNotAtEdge = 2,
    ConditionLineAhead = 3,
    ConditionNoLineAhead = 4,
};

// The keyword table with its end words, negation word and conditions, and the comment state
// that the checker leaves for the run after it.
class Vocabulary {
public:
    Vocabulary() { SetKeywordTexts(KeywordValues{}); }

    void SetKeywordTexts(const KeywordValues& values);

    // 0..16, InsideComment or NotAKeyword; reads InComment.
    int ClassifyWord(std::string_view word) const;
    // The slot of a word outside any comment: 0..16 or NotAKeyword.
    int ClassifySlot(std::string_view word) const;
    // The entry of the condition that words 1 and 2 name, NoCondition for none.
    ConditionEntry MatchCondition(const LineWords& words) const;

    const std::string& Keyword(int slot) const { return KeywordTable[static_cast<std::size_t>(slot)]; }
    const std::string& EndWord(int which) const { return EndWords[static_cast<std::size_t>(which)]; }
    const std::string& Condition(int entry) const { return ConditionTable[static_cast<std::size_t>(entry - 1)]; }
    const std::string& Negation() const { return NegationWord; }

    bool InComment() const { return inComment_; }
    void SetInComment(bool value);

    // Changes whenever anything that classification depends on changes, so that work derived
    // from it can be kept until then.
    std::uint64_t Generation() const { return generation_; }

private:
    std::array<std::string, SlotCount> KeywordTable;
    std::array<std::string, 3> EndWords;
    std::string NegationWord;
    std::array<std::string, 4> ConditionTable;
    bool inComment_ = false;
    std::uint64_t generation_ = 0;
};

}  // namespace tarvo
