#include "core/language/Translation.h"

#include "core/language/Checker.h"
#include "core/language/LineReader.h"
#include "core/language/SlotTable.h"
#include "core/language/Words.h"
#include "core/localisation/CodePage.h"

namespace tarvo {

namespace {

// The words of a line to write anew in the new language's words, from left to right.
std::vector<WordEdit> EditsOf(const ReadLine& line, const Vocabulary& to) {
    std::vector<WordEdit> edits;
    for (const RoledWord& word : line.roles) {
        const PlacedWord& placed = line.words[word.index];
        const std::string* text = nullptr;
        switch (word.role) {
            case WordRole::Keyword:
                if (FactsOf(word.which).languageWord) text = &to.Keyword(word.which);
                break;
            case WordRole::TimesWord:
            case WordRole::ThenWord: text = &to.Keyword(word.which); break;
            case WordRole::EndWord: text = &to.EndWord(word.which); break;
            case WordRole::Negation: text = &to.Negation(); break;
            case WordRole::Condition:
                if (word.which != NoCondition) text = &to.Condition(word.which);
                break;
            case WordRole::Count:
            case WordRole::Name: break;
        }
        if (text) edits.push_back({placed.start, placed.length, *text});
    }
    return edits;
}

// The procedure name a definition or a call names, when the line has one.
const PlacedWord* NamedProcedure(const ReadLine& line) {
    for (const RoledWord& word : line.roles)
        if (word.role == WordRole::Name) return &line.words[word.index];
    return nullptr;
}

// A name that the new language reads as one of its keywords, where the old one read it as a
// name or as another keyword (applying the same language again changes nothing).
bool BecomesKeyword(const std::string& name, const Vocabulary& from, const Vocabulary& to) {
    const int slot = to.ClassifySlot(name);
    return FactsOf(slot).languageWord && slot != from.ClassifySlot(name);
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
    // A program whose blocks are not closed yet is still written in these words.
    if (!CheckWords(lines, checking)) {
        t.result = Translation::Result::Rejected;
        return t;
    }
    std::vector<std::string> rewritten;
    rewritten.reserve(lines.size());
    t.edits.resize(lines.size());
    // Every word a run reads is rewritten, the lines of a "*" region included when the run
    // reads them: the new words then run exactly as the old ones did.
    const std::vector<ReadLine> read = ReadCheckedProgram(lines, from);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ReadLine& line = read[i];
        const PlacedWord* name = NamedProcedure(line);
        if (name && BecomesKeyword(name->text, from, to)) {
            t.result = Translation::Result::NameClash;
            t.edits.clear();
            t.clashLine = static_cast<int>(i);
            t.clashName = lines[i].substr(name->start, name->length);
            return t;
        }
        t.edits[i] = EditsOf(line, to);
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
