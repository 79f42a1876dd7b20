/*
 * Turns the command-line arguments into RunnerOptions. Each argument is matched first against the
 * stand-alone flags, then against the options that take the next argument as their value. Anything
 * else, and everything after "--", is a program path. The mode combinations are then checked, and
 * the default limits are filled in for batches. Every problem throws UsageError with a one-line
 * reason.
 */
#include "runner/Options.h"

#include <cstdlib>

#include "core/field/Field.h"

namespace tarvo {

const char* const RunnerUsage =
    "usage: tarvo-run [--language FILE|auto] [--start X,Y,H] [--max-pauses N] [--timeout SECONDS]\n"
    "                 [--json] [--png FILE|FOLDER] [--svg FILE|FOLDER] [--compare-to REFERENCE]\n"
    "                 [--line-counts] [--trace] [--at K] [--task TASK]\n"
    "                 [--] PROGRAM...\n"
    "       tarvo-run --report FOLDER [--language FILE|auto] [--start X,Y,H] [--compare-to REFERENCE]\n"
    "                 [--task TASK] [--max-pauses N] [--timeout SECONDS] [--] PROGRAM...\n"
    "       tarvo-run --translate-to FILE [--language FILE] [--] PROGRAM\n"
    "       tarvo-run --check-language FILE";

namespace {

// Only plain decimal digits are accepted, with no sign, space or point, and empty text fails. For
// example, "007" gives 7, while "+7" and "7 " are refused.
bool ParseWhole(const std::string& text, long min, long max, long& value) {
    if (text.empty() || text.size() > 10) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    value = std::stol(text);
    return value >= min && value <= max;
}

void ParseStart(const std::string& text, RunnerOptions& o) {
    // The three parts are split at commas and the last runs to the end of the text. "3,4,1" reads
    // 3, 4 and 1. "3,4,1," fails because its last part is "1,", and "3,4" fails because no second
    // comma is found.
    const long limits[3] = {FieldColumns - 1, FieldRows - 1, 3};
    long v[3];
    std::size_t from = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = i < 2 ? text.find(',', from) : text.size();
        if (comma == std::string::npos || !ParseWhole(text.substr(from, comma - from), 0, limits[i], v[i]))
            throw UsageError("--start wants X,Y,H with X 0..17, Y 0..21 and H 0..3, got '" + text + "'");
        from = comma + 1;
    }
    o.startX = static_cast<int>(v[0]);
    o.startY = static_cast<int>(v[1]);
    o.startHeading = static_cast<int>(v[2]);
    o.startGiven = true;
}

double ParseSeconds(const std::string& text) {
    char* end = nullptr;
    // A trailing character such as "5s" leaves end short of the terminator. !(seconds > 0) also
    // refuses NaN and the 0 that strtod gives for text it cannot read.
    const double seconds = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(seconds > 0) || seconds > 1e9)
        throw UsageError("--timeout wants a number of seconds above 0, got '" + text + "'");
    return seconds;
}

unsigned long ParseMaxPauses(const std::string& text) {
    long n = 0;
    // The lower bound of 1 keeps 0 free to mean no limit.
    if (!ParseWhole(text, 1, 2000000000L, n)) throw UsageError("--max-pauses wants a whole number from 1");
    return static_cast<unsigned long>(n);
}

// A moment of the run: any count of commands, 0 being the start.
std::uint64_t ParseMoment(const std::string& text) {
    // At most 18 digits always fits std::uint64_t, so stoull cannot overflow here.
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        throw UsageError("--at wants a whole number of commands from 0, got '" + text + "'");
    return std::stoull(text);
}

// The options that stand alone, and those that take the next argument as their value.
struct Flag {
    const char* name;
    // A pointer to the bool member that the flag sets.
    bool RunnerOptions::*field;
};
const Flag kFlags[] = {{"--json", &RunnerOptions::json},
                       {"--line-counts", &RunnerOptions::lineCounts},
                       {"--trace", &RunnerOptions::trace}};

struct Valued {
    const char* name;
    void (*take)(const std::string& value, RunnerOptions& o);
};
const Valued kValued[] = {
    {"--language", [](const std::string& v, RunnerOptions& o) { o.language = v; }},
    {"--start", [](const std::string& v, RunnerOptions& o) { ParseStart(v, o); }},
    {"--png", [](const std::string& v, RunnerOptions& o) { o.png = v; }},
    {"--svg", [](const std::string& v, RunnerOptions& o) { o.svg = v; }},
    {"--compare-to", [](const std::string& v, RunnerOptions& o) { o.compareTo = v; }},
    {"--task", [](const std::string& v, RunnerOptions& o) { o.task = v; }},
    {"--check-language", [](const std::string& v, RunnerOptions& o) { o.checkLanguage = v; }},
    {"--translate-to", [](const std::string& v, RunnerOptions& o) { o.translateTo = v; }},
    {"--report", [](const std::string& v, RunnerOptions& o) { o.report = v; }},
    {"--timeout", [](const std::string& v, RunnerOptions& o) { o.timeoutSeconds = ParseSeconds(v); }},
    {"--max-pauses", [](const std::string& v, RunnerOptions& o) { o.maxPauses = ParseMaxPauses(v); }},
    {"--at", [](const std::string& v, RunnerOptions& o) { o.at = ParseMoment(v); }},
};

// Takes the argument at i (and its value, moving i past it); false when it is no option.
bool TakeOption(const std::vector<std::string>& args, std::size_t& i, RunnerOptions& o) {
    const std::string& a = args[i];
    for (const Flag& flag : kFlags)
        if (a == flag.name) return o.*flag.field = true;
    for (const Valued& option : kValued) {
        if (a != option.name) continue;
        // The value is taken whatever it looks like, so "--png --json" makes "--json" the png
        // path.
        if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
        option.take(args[++i], o);
        return true;
    }
    return false;
}

void CheckModes(const RunnerOptions& o) {
    // This chain tests the cases in order, so each argument set gets only the first reason that
    // applies.
    if (o.checkLanguage) {
        if (!o.programs.empty()) throw UsageError("--check-language takes no PROGRAM");
    } else if (o.programs.empty()) {
        throw UsageError("give at least one PROGRAM file");
    } else if (o.translateTo && o.programs.size() > 1) {
        throw UsageError("--translate-to takes one PROGRAM");
    } else if (o.translateTo && o.LanguageByProgram()) {
        throw UsageError("--translate-to needs the program's language file, not --language auto");
    }
    // A task gives the start itself, and is checked by the runs of programs alone.
    if (o.task && (o.startGiven || o.checkLanguage || o.translateTo))
        throw UsageError("--task goes with neither --start, --check-language nor --translate-to");
    if (o.at && (o.checkLanguage || o.translateTo || !o.report.empty() || o.compareTo))
        throw UsageError("--at shows a moment of each run, and goes with neither --report, --compare-to, --translate-to nor --check-language");
}

// A batch of programs is limited even when no limit is given; one program alone runs as long
// as it runs, as in the window.
void ApplyDefaultLimits(RunnerOptions& o) {
    // Zero here can only mean the option was not given, because both parsers refuse 0. A single
    // program without --report keeps no limit.
    if (o.report.empty() && o.programs.size() < 2) return;
    if (o.maxPauses == 0) o.maxPauses = DefaultMaxCommands;
    if (o.timeoutSeconds == 0) o.timeoutSeconds = DefaultTimeoutSeconds;
}

}  // namespace

RunnerOptions ParseRunnerOptions(const std::vector<std::string>& args) {
    RunnerOptions o;
    // After "--" every argument is a file, whatever it is called: a pupil's file named "--png"
    // in the class folder is a program, not an option.
    bool filesOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Only the first "--" switches to files. A later "--" is taken as a program path.
        if (!filesOnly && a == "--") {
            filesOnly = true;
            continue;
        }
        if (!filesOnly && TakeOption(args, i, o)) continue;
        // A lone "-" is one character long, so it falls through and becomes a program path.
        if (!filesOnly && a.size() > 1 && a[0] == '-') throw UsageError("unknown option " + a);
        o.programs.push_back(a);
    }
    CheckModes(o);
    ApplyDefaultLimits(o);
    return o;
}

}  // namespace tarvo
