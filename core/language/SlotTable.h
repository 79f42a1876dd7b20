#pragma once
#include <array>

#include "core/language/Vocabulary.h"

namespace tarvo {

// What may follow the keyword of a line, as the line reader reads it.
enum class Arguments {
    None,           // nothing is read after the keyword
    CountTimes,     // a count, then the times word
    EndWord,        // the end word naming the block it closes
    Name,           // a procedure name
    Condition,      // a condition, maybe negated
    ConditionThen,  // a condition, then the then word
};

// What one keyword slot is. Every part of the system that needs to know asks this table.
struct SlotFacts {
    // Carried out by the interpreter, counted for its line and paused before.
    bool command;
    // The word the runner's trace gives the command; "" for a slot that is no command.
    const char* traceName;
    // A line with this keyword must hold no other word, or the checker rejects it.
    bool standsAlone;
    // Written in each language's own words (the others are the fixed "[", "]", "//", "*").
    bool languageWord;
    // The end word of the closing line of the block the keyword opens; -1: it opens none.
    int endWord;
    Arguments arguments;
};

namespace slot_table {
constexpr int NoBlock = -1;

// One row per slot, in slot order.
inline constexpr std::array<SlotFacts, SlotCount> kRows{{
    /* SlotEmpty      */ {false, "", false, false, NoBlock, Arguments::None},
    /* SlotBlockStart */ {false, "", true, false, NoBlock, Arguments::None},
    /* SlotBlockEnd   */ {false, "", true, false, NoBlock, Arguments::None},
    /* SlotComment    */ {false, "", false, false, NoBlock, Arguments::None},
    /* SlotStep       */ {true, "step", true, true, NoBlock, Arguments::None},
    /* SlotJump       */ {true, "jump", true, true, NoBlock, Arguments::None},
    /* SlotRotate     */ {true, "rotate", true, true, NoBlock, Arguments::None},
    /* SlotRepeat     */ {true, "repeat", false, true, EndRepeat, Arguments::CountTimes},
    /* SlotEnd        */ {false, "", false, true, NoBlock, Arguments::EndWord},
    /* SlotProcedure  */ {false, "", false, true, EndProcedure, Arguments::Name},
    /* SlotExecute    */ {true, "call", false, true, NoBlock, Arguments::Name},
    /* SlotWhile      */ {true, "while", false, true, EndCycle, Arguments::Condition},
    /* SlotIf         */ {true, "if", false, true, NoBlock, Arguments::ConditionThen},
    /* SlotElse       */ {false, "", false, true, NoBlock, Arguments::None},
    /* SlotTimes      */ {false, "", false, true, NoBlock, Arguments::None},
    /* SlotThen       */ {false, "", false, true, NoBlock, Arguments::None},
    /* SlotSkipToggle */ {false, "", false, false, NoBlock, Arguments::None},
}};

inline constexpr SlotFacts kNoKeyword{false, "", false, false, NoBlock, Arguments::None};
}  // namespace slot_table

// The facts of a slot 0..SlotCount-1; InsideComment, NotAKeyword and other values get the
// facts of no keyword at all. Inline: the interpreter asks it for every line it handles.
inline const SlotFacts& FactsOf(int slot) {
    return slot >= 0 && slot < SlotCount ? slot_table::kRows[static_cast<std::size_t>(slot)]
                                         : slot_table::kNoKeyword;
}

// The two tests by which a run collects a body and the checker reads blocks, on a line's raw
// words (whatever the comment state): the line opens a block of the slot's kind, or closes
// one (the end keyword, then that kind's end word).
inline bool OpensBlock(const LineWords& words, const Vocabulary& vocabulary, int slot) {
    return words[0] == vocabulary.Keyword(slot);
}
inline bool ClosesBlock(const LineWords& words, const Vocabulary& vocabulary, int slot) {
    return words[0] == vocabulary.Keyword(SlotEnd) && words[1] == vocabulary.EndWord(FactsOf(slot).endWord);
}

}  // namespace tarvo
