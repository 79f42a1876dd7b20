// --translate-to: the program in the words of another language, as the window rewrites it
// when the pupil applies that language; a program that cannot be rewritten is printed as it is.
#include <ostream>

#include "core/language/Translation.h"
#include "core/program/ProgramText.h"
#include "runner/Modes.h"

namespace tarvo {

namespace {

struct Rewrite {
    LanguageTexts from, to;
    Program program;
};

Refusal LoadRewrite(const RunnerOptions& o, const std::string& appFolder, Rewrite& r) {
    if (Refusal refusal = LoadLanguage(o, appFolder, r.from)) return refusal;
    if (Refusal refusal = ReadLanguageOption(*o.translateTo, r.to)) return refusal;
    return LoadProgram(o.programs.front(), r.program);
}

// Why the program was left as it is, or none when it was rewritten.
std::optional<std::string> Rewritten(const Rewrite& r, Translation& t) {
    Session old, next;
    ApplyToSession(old, r.from);
    ApplyToSession(next, r.to);
    const std::vector<std::string>& lines = r.program.lines;
    const std::string& path = r.program.path;
    t = TranslateProgram(lines, old.vocabulary, next.vocabulary);
    switch (t.result) {
        case Translation::Result::Rewritten: break;
        case Translation::Result::Rejected: return path + " has mistakes in its language's words: left as it is";
        case Translation::Result::NameClash:
            return path + " line " + std::to_string(t.clashLine + 1) + ": the procedure name " +
                   r.from.codePage->ToUtf8(t.clashName) + " is a keyword of " + r.to.codePage->ToUtf8(r.to.Name) +
                   ": left as it is";
    }
    const CarriedProgram carried = CarryIntoCodePage(lines, t, *r.from.codePage, *r.to.codePage);
    if (!carried.Carried()) {
        t.lines = lines;
        return path + " line " + std::to_string(carried.unstorableLine + 1) + " holds " + Utf8(carried.unstorable) +
               ", which the code page of " + r.to.codePage->ToUtf8(r.to.Name) + " cannot hold: left as it is";
    }
    t.lines = carried.lines;
    return std::nullopt;
}

}  // namespace

int TranslateMode(const RunnerOptions& o, const RunnerContext& context) {
    Rewrite r;
    if (Refusal refusal = LoadRewrite(o, context.appFolder, r)) return Refuse(context, *refusal);
    Translation t;
    const std::optional<std::string> left = Rewritten(r, t);
    context.out << JoinProgramText(t.lines);
    if (!left) return 0;
    context.err << "tarvo-run: " << TerminalText(NameAsUtf8(*left)) << "\n";
    return 1;
}

}  // namespace tarvo
