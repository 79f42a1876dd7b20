/*
 * Reads program lines into placed words, a line kind and the roles of their words, the way the
 * checker and the interpreter read them. ReadProgramLine cuts a line into words and flips the "*"
 * comment state on toggle lines. It classifies the first word's slot and settles the kind in
 * KindOf. For keyword lines only, it tags word 0 and lets Reading tag the argument words that the
 * slot's facts allow. ReadCheckedProgram carries the comment state through every line, then
 * re-reads region lines as ordinary lines when the state ends closed.
 */
#include "core/language/LineReader.h"

#include "core/language/IntegerText.h"
#include "core/language/SlotTable.h"

namespace tarvo {

namespace {

// Appends roles to the line it refers to, so the ReadLine must outlive it; roles arrive in the
// order Give is called.
class Reading {
public:
    Reading(ReadLine& line, const Vocabulary& v) : line_(line), v_(v) {}

    // Positions past the last word yield a shared empty string, so callers can test any position
    // without checking bounds first.
    const std::string& Word(std::size_t i) const {
        static const std::string none;
        return i < line_.words.size() ? line_.words[i].text : none;
    }

    // A position past the end gets no role, so a missing argument leaves no trace in roles.
    void Give(std::size_t i, WordRole role, int which = 0) {
        if (i < line_.words.size()) line_.roles.push_back({i, role, which});
    }

    void Arguments(const SlotFacts& facts) {
        switch (facts.arguments) {
            case Arguments::CountTimes:
                // The count and the times word are tested separately, so in "repeat x times" the
                // times word is still tagged while x is not.
                if (ParseInteger(Word(1))) Give(1, WordRole::Count);
                if (Word(2) == v_.Keyword(SlotTimes)) Give(2, WordRole::TimesWord, SlotTimes);
                break;
            case Arguments::EndWord:
                // The first end word that matches wins; the inner break leaves only the for loop.
                for (int which : {EndProcedure, EndRepeat, EndCycle})
                    if (Word(1) == v_.EndWord(which)) {
                        Give(1, WordRole::EndWord, which);
                        break;
                    }
                break;
            // Word 1 is tagged as a name without any test of its text.
            case Arguments::Name: Give(1, WordRole::Name); break;
            case Arguments::Condition: Condition(); break;
            case Arguments::ConditionThen: {
                // Condition returns the position after the condition: 2 for a one-word condition,
                // 3 for a negated or two-word one, so that is where the then word is sought.
                const std::size_t then = Condition();
                if (Word(then) == v_.Keyword(SlotThen)) Give(then, WordRole::ThenWord, SlotThen);
                break;
            }
            case Arguments::None: break;
        }
    }

private:
    // The condition in word 1, or words 1 and 2 when word 1 is the negation word, as the
    // interpreter matches it; returns the position of the word after it.
    std::size_t Condition() {
        // The match sees the whole line, keyword included, up to four words.
        const LineWords split{Word(0), Word(1), Word(2), Word(3)};
        const ConditionEntry entry = v_.MatchCondition(split);
        // With no match, nothing is tagged, and the then word is looked for right after the
        // keyword.
        if (entry == NoCondition) return 1;
        // Word 2 is tagged with entry - 1, so each negated entry must sit directly after its plain
        // form in the entry numbering.
        if (entry == ConditionNotAtEdge || entry == ConditionNoLineAhead) {
            Give(1, WordRole::Negation);
            Give(2, WordRole::Condition, entry - 1);
            return 3;
        }
        Give(1, WordRole::Condition, entry);
        // The entry matched, but word 1 is not the negation word, so the condition is the single
        // word 1.
        if (split[1] != v_.Negation()) return 2;
        // A condition word that itself begins with the negation word and a blank.
        Give(2, WordRole::Condition, NoCondition);
        return 3;
    }

    ReadLine& line_;
    const Vocabulary& v_;
};

// The order of the tests matters: an empty line inside a region is Empty, not InsideComment. A
// standsAlone keyword with more words, such as "step x", is Rejected.
LineKind KindOf(const ReadLine& line, bool inComment) {
    if (line.words.empty()) return LineKind::Empty;
    if (inComment) return LineKind::InsideComment;
    const SlotFacts& facts = FactsOf(line.slot);
    if (line.slot == NotAKeyword || (facts.standsAlone && line.words.size() > 1)) return LineKind::Rejected;
    if (line.slot == SlotComment) return LineKind::Comment;
    if (line.slot == SlotBlockStart || line.slot == SlotBlockEnd) return LineKind::Bracket;
    return LineKind::Keyword;
}

}  // namespace

ReadLine ReadProgramLine(std::string_view text, const Vocabulary& vocabulary, bool& inComment) {
    ReadLine line;
    line.words = PlaceWords(text);
    // Only the first character of the first word is tested, and the toggle applies whatever the
    // current comment state.
    if (!line.words.empty() && line.words[0].text[0] == '*') {
        inComment = !inComment;
        line.kind = LineKind::SkipToggle;
        line.slot = SlotSkipToggle;
        return line;
    }
    // Inside a region the slot stays NotAKeyword.
    if (!line.words.empty() && !inComment) line.slot = vocabulary.ClassifySlot(line.words[0].text);
    line.kind = KindOf(line, inComment);
    if (line.kind != LineKind::Keyword) return line;
    line.roles.push_back({0, WordRole::Keyword, line.slot});
    Reading(line, vocabulary).Arguments(FactsOf(line.slot));
    return line;
}

std::vector<ReadLine> ReadCheckedProgram(const std::vector<std::string>& lines, const Vocabulary& vocabulary) {
    std::vector<ReadLine> read;
    read.reserve(lines.size());
    bool inComment = false;
    for (const std::string& text : lines) read.push_back(ReadProgramLine(text, vocabulary, inComment));
    // An odd number of toggles leaves the comment open: the run reads no line of a region.
    if (inComment) return read;
    // Second pass, reached only when the toggles are even: each region line is read with a fresh
    // closed state, so it gets the kind and roles it would have outside a region.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (read[i].kind != LineKind::InsideComment) continue;
        bool outside = false;
        ReadLine line = ReadProgramLine(lines[i], vocabulary, outside);
        // A line rejected outside a region still gets its keyword tagged when that keyword is a
        // language word, though none of its arguments are read.
        if (line.kind == LineKind::Rejected && FactsOf(line.slot).languageWord)
            line.roles.push_back({0, WordRole::Keyword, line.slot});
        read[i] = std::move(line);
    }
    return read;
}

}  // namespace tarvo
