// Any program, for every ordered pair of shipped languages A and B: when A's words rewrite into
// B's, the rewrite runs in B exactly as the program runs in A, and B's rewrite back into A's
// gives the program as A itself writes it, byte for byte, and carrying the rewrite into B's
// code page agrees with the rewrite. For a program written in A's own words (most of the ones
// made here) that is the program it started from.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/language/LineReader.h"
#include "core/language/RunControl.h"
#include "core/language/SlotTable.h"
#include "core/language/Translation.h"
#include "core/language/Words.h"
#include "core/localisation/CodePage.h"
#include "core/localisation/Language.h"

namespace {

struct Shipped {
    tarvo::Vocabulary vocabulary;
    const tarvo::CodePage* codePage;
    std::vector<std::string> words;  // every word of the language a line may hold
};

// The shipped languages as their catalogue lists them, read from the source tree.
const std::vector<Shipped>& Languages() {
    static const std::vector<Shipped> languages = [] {
        std::vector<Shipped> all;
        const std::string app = TARVO_RESOURCE_FOLDER;
        const std::size_t count = tarvo::ReadLanguageMenu(app).size();
        for (std::size_t n = 0; n < count; ++n) {
            const tarvo::LanguageTexts texts = tarvo::ReadLanguage(app, static_cast<int>(n));
            Shipped language{tarvo::Vocabulary{}, texts.codePage, {"[", "]", "//", "*"}};
            language.vocabulary.SetKeywordTexts(tarvo::ToKeywordValues(texts));
            for (int slot = tarvo::SlotStep; slot <= tarvo::SlotThen; ++slot)
                language.words.push_back(language.vocabulary.Keyword(slot));
            for (int which : {tarvo::EndProcedure, tarvo::EndRepeat, tarvo::EndCycle})
                language.words.push_back(language.vocabulary.EndWord(which));
            for (const std::string* value : {&texts[tarvo::DataKey::Cond1], &texts[tarvo::DataKey::Cond2],
                                             &texts[tarvo::DataKey::NO_Cond]})
                language.words.push_back(*value);
            all.push_back(std::move(language));
        }
        if (all.size() < 2) std::abort();
        return all;
    }();
    return languages;
}

// A word of any shipped language (a line of one language may name another's words), a count,
// or any bytes.
std::string Word(FuzzedDataProvider& in, const Shipped& own) {
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0: return in.ConsumeRandomLengthString(34);
        case 1: return std::to_string(in.ConsumeIntegralInRange(-3, 70000));
        case 2: {
            const Shipped& other = Languages()[in.ConsumeIntegralInRange<std::size_t>(0, Languages().size() - 1)];
            return other.words[in.ConsumeIntegralInRange<std::size_t>(0, other.words.size() - 1)];
        }
        default: return own.words[in.ConsumeIntegralInRange<std::size_t>(0, own.words.size() - 1)];
    }
}

std::vector<std::string> Program(FuzzedDataProvider& in, const Shipped& own) {
    std::vector<std::string> lines;
    const std::size_t count = in.ConsumeIntegralInRange<std::size_t>(0, 24);
    for (std::size_t i = 0; i < count && in.remaining_bytes() > 0; ++i) {
        std::string line(in.ConsumeIntegralInRange(0, 2), ' ');
        const int words = in.ConsumeIntegralInRange(0, 5);
        for (int w = 0; w < words; ++w) {
            if (w > 0) line.append(static_cast<std::size_t>(in.ConsumeIntegralInRange(1, 3)), ' ');
            line += Word(in, own);
        }
        line.append(static_cast<std::size_t>(in.ConsumeIntegralInRange(0, 2)), ' ');
        lines.push_back(line);
    }
    // Most programs the checker accepts need their brackets; give many of them one.
    if (in.ConsumeBool()) {
        lines.insert(lines.begin(), "[");
        lines.push_back("]");
    }
    return lines;
}

// A run under a budget of pauses, and everything it shows: the outcome with its message and
// line, each command with the point and heading after it, the pauses and the trail.
class RecordingHost : public tarvo::FixedLinesHost {
public:
    RecordingHost(tarvo::Session& s, const std::vector<std::string>& lines) : FixedLinesHost(lines), session_(s) {}
    void Yield(int) override {
        record += 'p';
        Spend();
    }
    void Idle() override { Spend(); }
    void CommandCarriedOut(const tarvo::CarriedCommand& c) override {
        const tarvo::Walker& w = session_.field.GetWalker();
        record += std::to_string(c.editorLine) + tarvo::CommandName(c.slot) + (c.skipped ? "-" : "+") +
                  std::to_string(w.X) + "," + std::to_string(w.Y) + "," + std::to_string(w.Heading) + " ";
    }
    std::string record;

private:
    void Spend() {
        if (++spent_ >= 400) tarvo::Stop(session_);
    }
    tarvo::Session& session_;
    int spent_ = 0;
};

std::string RunRecord(const std::vector<std::string>& lines, const tarvo::Vocabulary& vocabulary) {
    tarvo::Session session;
    session.vocabulary = vocabulary;
    RecordingHost host(session, lines);
    const tarvo::RunResult result = tarvo::Execute(session, host, lines);
    std::string record = std::string(tarvo::OutcomeName(result.outcome)) + " " + result.errorText + " " +
                         std::to_string(result.errorLine) + " " + host.record;
    for (int x = 0; x < tarvo::FieldColumns; ++x)
        for (int y = 0; y < tarvo::FieldRows; ++y) record += session.field.Marked(x, y) ? '#' : '.';
    return record;
}

// How many words of each line have a meaning, line by line, as a language's checker and a run
// after it read the program (the "*" regions included when the run reads them).
std::vector<std::size_t> RoleCounts(const std::vector<std::string>& lines, const tarvo::Vocabulary& vocabulary) {
    std::vector<std::size_t> counts;
    for (const tarvo::ReadLine& line : tarvo::ReadCheckedProgram(lines, vocabulary)) counts.push_back(line.roles.size());
    return counts;
}

void CheckPair(const std::vector<std::string>& program, const Shipped& a, const Shipped& b) {
    const tarvo::Translation there = tarvo::TranslateProgram(program, a.vocabulary, b.vocabulary);
    if (there.result != tarvo::Translation::Result::Rewritten) return;
    const tarvo::Translation own = tarvo::TranslateProgram(program, a.vocabulary, a.vocabulary);
    if (own.result != tarvo::Translation::Result::Rewritten) std::abort();
    // A word that A reads as nothing (a times word of B where A has its own, say) is left as it
    // is, and B then reads it in that place: the rewrite cannot come back from there.
    const std::vector<std::size_t> readInA = RoleCounts(program, a.vocabulary);
    const std::vector<std::size_t> readInB = RoleCounts(there.lines, b.vocabulary);
    for (std::size_t i = 0; i < program.size(); ++i)
        if (readInB[i] > readInA[i]) return;
    if (readInB != readInA) std::abort();
    // Every word a run reads came across: the rewrite runs exactly as the original.
    if (RunRecord(program, a.vocabulary) != RunRecord(there.lines, b.vocabulary)) std::abort();
    const tarvo::Translation back = tarvo::TranslateProgram(there.lines, b.vocabulary, a.vocabulary);
    // A procedure named like one of A's own keywords comes into B's words, but going back it
    // would turn into that keyword, which the rewrite refuses: the one way back that may fail.
    if (back.result == tarvo::Translation::Result::NameClash &&
        tarvo::FactsOf(a.vocabulary.ClassifySlot(tarvo::PlaceWords(back.clashName).at(0).text)).languageWord)
        return;
    if (back.result != tarvo::Translation::Result::Rewritten || back.lines != own.lines) std::abort();

    // Carried into B's code page: the new words where the rewrite put them, every other
    // byte as the character it stood for in A's code page.
    const tarvo::CarriedProgram carried = tarvo::CarryIntoCodePage(program, there, *a.codePage, *b.codePage);
    if (!carried.Carried()) {
        const auto& line = program[static_cast<std::size_t>(carried.unstorableLine)];
        if (line.empty() || b.codePage->StorableForm(carried.unstorable)) std::abort();
        return;
    }
    if (carried.lines.size() != program.size()) std::abort();
    if (a.codePage == b.codePage && carried.lines != there.lines) std::abort();
    for (std::size_t i = 0; i < program.size(); ++i)
        if (carried.lines[i].size() != there.lines[i].size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::vector<Shipped>& languages = Languages();
    const Shipped& a = languages[in.ConsumeIntegralInRange<std::size_t>(0, languages.size() - 1)];
    const std::vector<std::string> program = Program(in, a);
    for (const Shipped& from : languages)
        for (const Shipped& to : languages)
            if (&from != &to) CheckPair(program, from, to);
    return 0;
}
