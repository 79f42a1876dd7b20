// --check-language: what a translator needs to hear about a language file before shipping it.
#include <ostream>

#include "runner/Modes.h"

namespace tarvo {

namespace {

// A text that is cut on the screen is worth fixing, but the language works. The measuring
// needs the windows' fonts, which only the drawing has.
void WarnOfTextsThatDoNotFit(const std::string& path, const LanguageTexts& texts, const RunnerContext& context) {
    if (!context.drawing) return;
    const std::optional<std::vector<std::string>> warnings = context.drawing()->TextsThatDoNotFit(path);
    if (!warnings) {
        Refuse(context, "the measuring of texts could not be loaded");
        return;
    }
    for (const std::string& warning : *warnings) context.out << "warning: " << TerminalText(texts.codePage->ToUtf8(warning)) << "\n";
}

}  // namespace

int CheckLanguageMode(const RunnerOptions& o, const RunnerContext& context) {
    const std::string& path = *o.checkLanguage;
    const CheckedLanguage checked = ReadCheckedLanguage(path);
    const LanguageTexts& texts = checked.texts;
    const std::vector<std::string>& problems = checked.problems;
    if (Unread(checked)) return Refuse(context, problems.front());
    for (const std::string& problem : problems) context.out << TerminalText(texts.codePage->ToUtf8(problem)) << "\n";
    WarnOfTextsThatDoNotFit(path, texts, context);
    // Optional keys are not problems: their English texts stand in.
    for (const std::string& key : MissingOptionalKeys(path))
        context.out << "note: optional key Data/" << key << " is missing: the built-in English text is shown\n";
    if (problems.empty()) context.out << TerminalText(NameAsUtf8(path)) << ": no problems found\n";
    return problems.empty() ? 0 : 1;
}

}  // namespace tarvo
