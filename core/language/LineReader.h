#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/language/Vocabulary.h"
#include "core/language/Words.h"

namespace tarvo {

// What a whole line is to the checker and the interpreter.
enum class LineKind {
    Empty,          // no word at all
    SkipToggle,     // a "*" line: it opens or closes a "*" region
    InsideComment,  // a line between two "*" lines
    Comment,        // a "//" line
    Bracket,        // a "[" or "]" line standing alone
    Rejected,       // the checker stops here: no keyword, or a lone keyword with other words
    Keyword,        // a line headed by a keyword, its words read below
};

// What one word of a keyword line is.
enum class WordRole {
    Keyword,    // the first word; which: its slot
    Count,      // a repeat's count, when it is a number
    TimesWord,  // the times word after a repeat's count
    Name,       // the procedure a definition or a call names
    EndWord,    // the end word of an end line; which: EndProcedure, EndRepeat or EndCycle
    Negation,   // the negation word of a negated condition
    Condition,  // a word of a condition; which: its entry, or NoCondition for the rest of a
                // condition that runs over two words without being negated
    ThenWord,   // the then word after an if's condition
};

struct RoledWord {
    std::size_t index;  // into ReadLine::words
    WordRole role;
    int which;
};

struct ReadLine {
    LineKind kind = LineKind::Empty;
    // The slot of the first word (for Keyword, Bracket, Comment and Rejected lines).
    int slot = NotAKeyword;
    // The (at most four) words in their places, cut as the checker cuts them.
    std::vector<PlacedWord> words;
    // The words that have a meaning, from left to right.
    std::vector<RoledWord> roles;
};

// Reads a line as the checker and the interpreter read it: words are compared through the
// same cuts (keywords 20 characters, words 30, condition text 12, the higher of equal slots).
// inComment carries the "*" region from one line to the next.
ReadLine ReadProgramLine(std::string_view line, const Vocabulary& vocabulary, bool& inComment);

// Reads every line of a program the checker accepted, each with every word that the checker
// or a run after it reads. A run starts in the comment state the check left behind. After an
// even number of "*" lines that is no comment at all: the run reads the lines between "*"
// lines like any other (it only skips their moves), so they are read here as keyword lines,
// and the keyword of a line the checker would refuse outside a region (a step with more words,
// say) still has its role. After an odd number every line but the "*" lines is inside the
// comment for the whole run, which then reads only the "*" lines: the lines of a region are
// read as the checker reads them, as comments.
std::vector<ReadLine> ReadCheckedProgram(const std::vector<std::string>& lines, const Vocabulary& vocabulary);

}  // namespace tarvo
