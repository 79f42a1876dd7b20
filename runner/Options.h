#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvo {

extern const char* const RunnerUsage;

// The value of --language that runs each program in the language whose words it is written in.
inline const char* const AutoLanguage = "auto";

struct RunnerOptions {
    std::optional<std::string> language;  // a language file, or AutoLanguage
    int startX = 0, startY = 0, startHeading = 0;
    unsigned long maxPauses = 0;  // 0: no limit
    double timeoutSeconds = 0;    // 0: no limit
    bool json = false;
    bool lineCounts = false;  // how often each line carried out a command
    bool trace = false;       // every carried-out command as it happens
    std::optional<std::uint64_t> at;  // report the state after this many commands
    std::string png, svg;         // a file for one program, a folder for several
    std::optional<std::string> compareTo;
    std::optional<std::string> task;  // a task file the programs are checked against
    bool startGiven = false;
    std::optional<std::string> checkLanguage;
    std::optional<std::string> translateTo;  // print the PROGRAM in this language's words
    std::string report;                      // a folder for the class's page and table
    std::vector<std::string> programs;

    bool LanguageByProgram() const { return language && *language == AutoLanguage; }
};

// The limits every program of a class report, or of any call with several programs, gets
// unless --max-pauses or --timeout gives its own: one endless loop must not hold up the rest
// of the class. At the window's starting speed a million commands take some fifty hours, and
// the runner carries them out in well under a second; the clock is for a loop that carries out
// no command at all (an empty while), which the count never sees.
constexpr unsigned long DefaultMaxCommands = 1000000;
constexpr double DefaultTimeoutSeconds = 10;

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws UsageError with a one-line reason.
RunnerOptions ParseRunnerOptions(const std::vector<std::string>& args);

}  // namespace tarvo
