#include "core/language/Translation.h"

#include "core/language/Checker.h"
#include "core/language/Words.h"
#include "core/localisation/CodePage.h"

namespace tarvo {

namespace {

class LineRewrite {
public:
    LineRewrite(const std::string& line, const Vocabulary& from, const Vocabulary& to)
        : line_(line), words_(PlaceWords(line)), from_(from), to_(to) {}

    const std::string& Word(std::size_t i) const {
        static const std::string none;
        return i < words_.size() ? words_[i].text : none;
    }
    std::size_t WordCount() const { return words_.size(); }
    std::string Written(std::size_t i) const { return line_.substr(words_[i].start, words_[i].length); }

    // The words of the line to write anew, when its first word has this slot.
    std::vector<WordEdit> Edits(int slot) {
        if (slot >= SlotStep && slot <= SlotThen) Replace(0, to_.Keyword(slot));
        switch (slot) {
            case SlotRepeat:
                if (Word(2) == from_.Keyword(SlotTimes)) Replace(2, to_.Keyword(SlotTimes));
                break;
            case SlotEnd:
                for (int which : {EndProcedure, EndRepeat, EndCycle})
                    if (Word(1) == from_.EndWord(which)) {
                        Replace(1, to_.EndWord(which));
                        break;
                    }
                break;
            case SlotWhile: RewriteCondition(); break;
            case SlotIf: {
                const std::size_t then = RewriteCondition();
                if (Word(then) == from_.Keyword(SlotThen)) Replace(then, to_.Keyword(SlotThen));
                break;
            }
            default: break;
        }
        return std::move(edits_);
    }

private:
    void Replace(std::size_t i, const std::string& text) {
        if (i < words_.size()) edits_.push_back({words_[i].start, words_[i].length, text});
    }

    // The condition in words 1 (and 2, when negated) as the interpreter matches it; returns
    // the position of the word after it, where an if line has its then word.
    std::size_t RewriteCondition() {
        const LineWords split{Word(0), Word(1), Word(2), Word(3)};
        const ConditionEntry entry = from_.MatchCondition(split);
        if (entry == NoCondition) return 1;
        if (entry == ConditionNotAtEdge || entry == ConditionNoLineAhead) {
            Replace(1, to_.Negation());
            Replace(2, to_.Condition(entry - 1));
            return 3;
        }
        Replace(1, to_.Condition(entry));
        return 2;
    }

    const std::string& line_;
    std::vector<PlacedWord> words_;
    const Vocabulary& from_;
    const Vocabulary& to_;
    std::vector<WordEdit> edits_;
};

// A name that the new language reads as one of its keywords, where the old one read it as a
// name or as another keyword (applying the same language again changes nothing).
bool BecomesKeyword(const std::string& name, const Vocabulary& from, const Vocabulary& to) {
    const int slot = to.ClassifySlot(name);
    return slot >= SlotStep && slot <= SlotThen && slot != from.ClassifySlot(name);
}

std::string Edited(const std::string& line, const std::vector<WordEdit>& edits) {
    std::string out;
    std::size_t at = 0;
    for (const WordEdit& edit : edits) {
        out.append(line, at, edit.start - at);
        out += edit.text;
        at = edit.start + edit.length;
    }
    out.append(line, at, std::string::npos);
    return out;
}

}  // namespace

Translation TranslateProgram(const std::vector<std::string>& lines, const Vocabulary& from, const Vocabulary& to) {
    Translation t;
    t.lines = lines;
    Vocabulary checking = from;
    if (!CheckProgram(lines, checking)) {
        t.result = Translation::Result::Rejected;
        return t;
    }
    std::vector<std::string> rewritten;
    rewritten.reserve(lines.size());
    t.edits.resize(lines.size());
    bool inComment = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LineRewrite line(lines[i], from, to);
        const std::string& first = line.Word(0);
        // The "*" lines and the lines between them are comments, as the checker reads them; like
        // empty lines and "//" lines they have no word to rewrite, which the slot of a "*"
        // line says.
        if (!first.empty() && first[0] == '*') inComment = !inComment;
        const int slot = inComment || first.empty() ? SlotSkipToggle : from.ClassifySlot(first);
        if ((slot == SlotProcedure || slot == SlotExecute) && line.WordCount() > 1 &&
            BecomesKeyword(line.Word(1), from, to)) {
            t.result = Translation::Result::NameClash;
            t.edits.clear();
            t.clashLine = static_cast<int>(i);
            t.clashName = line.Written(1);
            return t;
        }
        t.edits[i] = line.Edits(slot);
        rewritten.push_back(Edited(lines[i], t.edits[i]));
    }
    t.lines = std::move(rewritten);
    return t;
}

namespace {
// One line: false, with the character, where the code page cannot hold one.
bool CarryLine(const std::string& line, const std::vector<WordEdit>& edits, const CodePage& from, const CodePage& to,
               std::string& out, char32_t& unstorable) {
    std::size_t at = 0, next = 0;
    while (at < line.size()) {
        if (next < edits.size() && at == edits[next].start) {
            out += edits[next].text;
            at += edits[next++].length;
            continue;
        }
        const char32_t character = from.Character(static_cast<unsigned char>(line[at++]));
        const std::optional<char32_t> storable = to.StorableForm(character);
        if (!storable) {
            unstorable = character;
            return false;
        }
        out += static_cast<char>(*to.Byte(*storable));
    }
    return true;
}
}  // namespace

CarriedProgram CarryIntoCodePage(const std::vector<std::string>& original, const Translation& rewritten,
                                 const CodePage& from, const CodePage& to) {
    CarriedProgram carried;
    carried.lines.reserve(original.size());
    for (std::size_t i = 0; i < original.size(); ++i) {
        static const std::vector<WordEdit> none;
        const std::vector<WordEdit>& edits = i < rewritten.edits.size() ? rewritten.edits[i] : none;
        std::string line;
        if (!CarryLine(original[i], edits, from, to, line, carried.unstorable)) {
            carried.lines.clear();
            carried.unstorableLine = static_cast<int>(i);
            return carried;
        }
        carried.lines.push_back(std::move(line));
    }
    return carried;
}

}  // namespace tarvo
