#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvo {

extern const char* const RunnerUsage;

struct RunnerOptions {
    std::optional<std::string> language;
    int startX = 0, startY = 0, startHeading = 0;
    unsigned long maxPauses = 0;  // 0: no limit
    double timeoutSeconds = 0;    // 0: no limit
    bool json = false;
    bool lineCounts = false;  // how often each line carried out a command
    bool trace = false;       // every carried-out command as it happens
    std::string png, svg;         // a file for one program, a folder for several
    std::optional<std::string> compareTo;
    std::optional<std::string> task;  // a task file the programs are checked against
    bool startGiven = false;
    std::optional<std::string> checkLanguage;
    std::optional<std::string> translateTo;  // print the PROGRAM in this language's words
    std::string report;                      // a folder for the class's page and table
    std::vector<std::string> programs;
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws UsageError with a one-line reason.
RunnerOptions ParseRunnerOptions(const std::vector<std::string>& args);

}  // namespace tarvo
