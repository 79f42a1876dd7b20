#pragma once
#include <string>
#include <vector>

#include "core/language/Vocabulary.h"

namespace tarvo {

class CodePage;

// A word written anew: where it stands in its line, and the new language's word.
struct WordEdit {
    std::size_t start;
    std::size_t length;
    std::string text;
};

// A program brought from one language's words to another's.
struct Translation {
    enum class Result {
        Rewritten,  // lines hold the program in the new words (maybe unchanged: it had none)
        Rejected,   // the old language's checker rejects the program's words: left as it is
        NameClash,  // a procedure name is a keyword of the new language: left as it is
    };
    Result result = Result::Rewritten;
    std::vector<std::string> lines;
    // Rewritten: for each line, its words written anew, from left to right. Whoever shows the
    // program in characters (each language's code page its own) edits just these words.
    std::vector<std::vector<WordEdit>> edits;
    // NameClash: the first line naming such a procedure, and the name as that line writes it.
    int clashLine = -1;
    std::string clashName;
};

// Reads the program as the old language's checker and a run after it read it, and writes every
// word that has a meaning in the new language's words: the keyword at the keyword position, the
// end word of an end line, the times word of a repeat, the condition (with its negation) of a
// while or an if and the then word after it. The lines of the "*" regions are rewritten when a
// run reads them (an even number of "*" lines); a word there that the old language does not
// know stays as it is. Everything else (names, counts, comments, the "*" lines themselves,
// regions no run reads, blanks, letter case of the untouched words) stays byte for byte. A
// procedure name that the new language reads as one of its keywords (and the old one did not)
// would confuse the reader of the new words, so then nothing is rewritten.
Translation TranslateProgram(const std::vector<std::string>& lines, const Vocabulary& from, const Vocabulary& to);

// A rewritten program carried into the new language's code page, as a file of that language
// holds it: the new words are written in it already, every other character is carried over (a
// Romanian s or t in whichever of its two forms the code page has). Where the new code page
// cannot hold a character, lines is left empty and the first such character and its line are
// named.
struct CarriedProgram {
    std::vector<std::string> lines;
    int unstorableLine = -1;
    char32_t unstorable = 0;
    bool Carried() const { return unstorableLine < 0; }
};
CarriedProgram CarryIntoCodePage(const std::vector<std::string>& original, const Translation& rewritten,
                                 const CodePage& from, const CodePage& to);

}  // namespace tarvo
