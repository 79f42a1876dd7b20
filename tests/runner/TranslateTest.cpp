// The runner rewrites a program in another language's words, as the window does when the
// pupil applies that language: teachers convert their lessons with it.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/program/ProgramText.h"
#include "tests/runner/RunTool.h"

namespace tarvo {
namespace {

const std::string kTeacher = TARVO_SOURCE_DIR "/tests/runner/teacher/";
const std::string kLanguages = TARVO_BIN_DIR "/Language/";
const std::string kExamples = TARVO_BIN_DIR "/examples/";

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Scratch(const std::string& name, const std::string& bytes) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::vector<std::string> ShippedLanguages() {
    std::vector<std::string> names;
    if (DIR* dir = opendir(kLanguages.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 4 && name.substr(name.size() - 4) == ".lng") names.push_back(name.substr(0, name.size() - 4));
        }
        closedir(dir);
    }
    return names;
}

Invocation Translate(const std::string& from, const std::string& to, const std::string& program) {
    return RunTool({"--language", kLanguages + from + ".lng", "--translate-to", kLanguages + to + ".lng", program});
}

// How a run ends and what it draws, without the language's end message and the pauses: the
// lines of a "*" region stay in the old words, yet a run carries them out (with the moves
// skipped), so a command there counts a pause in one language and is no command in the other.
std::string EndState(const std::string& language, const std::string& program) {
    const Invocation r = RunTool({"--json", "--language", kLanguages + language + ".lng", program});
    const std::string& json = r.out;
    const std::size_t message = json.find("\"message\""), x = json.find("\"x\""), pauses = json.find("\"pauses\"");
    return json.substr(0, message) + json.substr(x, pauses - x);
}

// Every example of every language, and a program with comments, "*" regions, names and odd
// blanks, goes to every other language and back to its very bytes, and runs the same there.
TEST(TranslateTest, RoundTripThroughEveryShippedLanguageGivesTheOriginalBytes) {
    const std::vector<std::string> languages = ShippedLanguages();
    ASSERT_GE(languages.size(), 5u);
    std::vector<std::pair<std::string, std::string>> programs = {{"English", kTeacher + "translate-layout.trv"}};
    for (const std::string& language : languages)
        for (const char* example : {"comb", "recursive-walk", "spiral", "walk-to-edge"})
            programs.push_back({language, kExamples + language + "/" + example + ".trv"});
    for (const auto& [home, program] : programs) {
        const std::string original = Bytes(program);
        ASSERT_FALSE(original.empty()) << program;
        const std::string endState = EndState(home, program);
        for (const std::string& other : languages) {
            if (other == home) continue;
            const Invocation there = Translate(home, other, program);
            ASSERT_EQ(there.status, 0) << program << " to " << other << ": " << there.err;
            EXPECT_NE(there.out, original) << program << " to " << other;
            const std::string translated = Scratch("translated.trv", there.out);
            EXPECT_EQ(EndState(other, translated), endState) << program << " in " << other;
            const Invocation back = Translate(other, home, translated);
            EXPECT_EQ(back.status, 0) << back.err;
            EXPECT_EQ(back.out, original) << program << " through " << other;
        }
    }
}

// Only the words that mean something change: comments, "*" regions, names, counts and blanks
// stay, and negated conditions keep their negation.
TEST(TranslateTest, RewritesOnlyTheWordsTheLanguageGives) {
    const Invocation r = Translate("English", "Francais", kTeacher + "translate-layout.trv");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Bytes(kTeacher + "translate-layout.Francais.trv"));

    const Invocation lower = Translate("English", "Deutsch", Scratch("lower.trv", "[\nstep\nRepeat 2 times\njump\nend repeat\n]"));
    EXPECT_EQ(lower.out, "[\r\nSCHRITT\r\nWIEDERHOLE 2 MAL\r\nSPRUNG\r\nENDE WIEDERHOLE\r\n]\r\n")
        << "words are read upper-cased, written as the language spells them, with CR LF lines";
}

TEST(TranslateTest, AProcedureNamedLikeAKeywordOfTheNewLanguageIsReportedAndNothingRewritten) {
    const std::string program = "[\r\nEXECUTE STAIRS\r\n]\r\nPROCEDURE Pas\r\nSTEP\r\nEND PROCEDURE\r\n";
    const std::string path = Scratch("clash.trv", program);
    const Invocation r = Translate("English", "Francais", path);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, program) << "the program is printed as it is";
    EXPECT_NE(r.err.find("line 4: the procedure name Pas is a keyword of Fran\xc3\xa7" "ais"), std::string::npos) << r.err;
    EXPECT_EQ(Translate("English", "Deutsch", path).status, 0) << "PAS means nothing in German";
    // A name the old language already read as that keyword reads no differently: applying the
    // same language again changes nothing and reports nothing.
    const std::string same = Scratch("same.trv", "[\r\nEXECUTE STEP\r\n]\r\nPROCEDURE STEP\r\nEND PROCEDURE\r\n");
    EXPECT_EQ(Translate("English", "English", same).status, 0);
}

TEST(TranslateTest, AProgramTheOldLanguageRejectsIsLeftAsItIs) {
    const std::string program = "[\r\nSTEP\r\nPAS\r\n]\r\n";
    const Invocation r = Translate("English", "Francais", Scratch("rejected.trv", program));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, program);
    EXPECT_NE(r.err.find("left as it is"), std::string::npos) << r.err;
}

// The program comes out as the window would save it after the change of language: in the new
// language's code page, and not at all when that cannot hold one of its characters.
TEST(TranslateTest, TheProgramComesOutInTheNewLanguagesCodePage) {
    // Romanian writes in ISO-8859-16, the others in ISO-8859-15: both hold "\xe2" (a circumflex),
    // only Romanian holds "\xba" (s with a comma below).
    const Invocation kept = Translate("Romana", "English", Scratch("kept.trv", "[\r\n// c\xe2ine\r\nPAS\r\n]\r\n"));
    EXPECT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(kept.out, "[\r\n// c\xe2ine\r\nSTEP\r\n]\r\n");

    const std::string program = "[\r\n// \xbarpe\r\nPAS\r\n]\r\n";
    const Invocation refused = Translate("Romana", "English", Scratch("refused.trv", program));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, program);
    EXPECT_NE(refused.err.find("line 2 holds \xc8\x99, which the code page of English cannot hold"), std::string::npos)
        << refused.err;
}

TEST(TranslateTest, TakesOneReadableProgramAndLanguage) {
    const std::string program = kTeacher + "line.trv";
    EXPECT_EQ(RunTool({"--translate-to", kLanguages + "English.lng", program, program}).status, 2);
    const Invocation missing = RunTool({"--translate-to", kLanguages + "Missing.lng", program});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("cannot read the language file"), std::string::npos) << missing.err;
    // Without --language the program is read in the catalogue's first language.
    const Invocation fromCatalogue = RunTool({"--translate-to", kLanguages + "English.lng",
                                              Scratch("romana.trv", "[\r\nPAS\r\n]\r\n")});
    EXPECT_EQ(fromCatalogue.out, "[\r\nSTEP\r\n]\r\n") << fromCatalogue.err;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A language the check would reject is refused as target and as source, with its first
// problem, before a word is printed or a program is run: a broken target would erase or merge
// the program's keywords. Devices and huge files end in a message, not in an exhausted memory.
TEST(TranslateTest, ALanguageTheCheckRejectsIsRefusedWithItsFirstProblem) {
    const std::string english = Bytes(kLanguages + "English.lng");
    ASSERT_FALSE(english.empty());
    const std::string sparse = ::testing::TempDir() + "sparse.lng";
    {
        std::ofstream(sparse, std::ios::binary) << "";
    }
    ASSERT_EQ(::truncate(sparse.c_str(), 10LL << 30), 0);
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"empty", Scratch("empty.lng", "")},
        // Cut inside the words of the language, whatever optional texts follow them.
        {"truncated", Scratch("truncated.lng", english.substr(0, english.find("FStep=") + 3))},
        {"random", Scratch("random.lng", std::string("\x9a\x01[\xff=\n\x00zz", 9))},
        {"collision", Scratch("collision.lng", Replaced(english, "FStep=STEP", "FStep=JUMP"))},
        {"lower case", Scratch("lower.lng", Replaced(english, "FStep=STEP", "FStep=step"))},
        {"blank inside", Scratch("blank.lng", Replaced(english, "FStep=STEP", "FStep=ST EP"))},
        {"empty word", Scratch("emptyword.lng", Replaced(english, "FStep=STEP", "FStep="))},
        {"unknown code page", Scratch("page.lng", Replaced(english, "Codepage=", "Codepage=X-"))},
        {"zeros", "/dev/zero"},
        {"random device", "/dev/urandom"},
        {"10 GiB sparse", sparse},
    };
    const std::string program = kTeacher + "line.trv";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Invocation into = RunTool({"--language", kLanguages + "English.lng", "--translate-to", c.path, program});
        EXPECT_EQ(into.status, 2);
        EXPECT_EQ(into.out, "");
        const Invocation check = RunTool({"--check-language", c.path});
        ASSERT_FALSE(check.out.empty() && check.err.empty());
        const std::string first = check.status == 2 ? check.err : "tarvo-run: " + check.out.substr(0, check.out.find('\n') + 1);
        EXPECT_EQ(into.err, first);
        const Invocation from = RunTool({"--language", c.path, "--translate-to", kLanguages + "English.lng", program});
        EXPECT_EQ(from.status, 2);
        EXPECT_EQ(from.out, "");
        EXPECT_EQ(from.err, first);
        const Invocation run = RunTool({"--json", "--language", c.path, program});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, first);
    }
    std::remove(sparse.c_str());
}

}  // namespace
}  // namespace tarvo
