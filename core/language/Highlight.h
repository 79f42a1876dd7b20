#pragma once
#include <string>
#include <vector>

#include "core/language/Vocabulary.h"

namespace tarvo {

enum class WordKind { Keyword, Bracket, EndWord, Condition, Count, Name, Comment, CommentBlock, SkipToggle };

// A run of characters of one line, in the line's own positions.
struct WordSpan {
    int start;
    int length;
    WordKind kind;
    bool operator==(const WordSpan& o) const { return start == o.start && length == o.length && kind == o.kind; }
};

// What a line means to the checker and the interpreter under a vocabulary, for colouring it:
// words are compared as the checker compares them, and a line the checker would reject gets
// no keyword colour. inComment carries the "*" comment state from one line to the next.
std::vector<WordSpan> HighlightLine(const std::string& line, const Vocabulary& vocabulary, bool& inComment);

}  // namespace tarvo
