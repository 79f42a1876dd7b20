/*
 * Runs the headless runner: options are parsed, a usage error gets exit status 2 with the usage
 * text, and exactly one mode is chosen. ExecutableFolder finds the folder the runner was started
 * from.
 */
#include "runner/Runner.h"

#include <unistd.h>

#include <ostream>

#include "runner/Modes.h"

namespace tarvo {

std::string ExecutableFolder() {
    char path[4096];
    // readlink does not end the path with a null and may fill the buffer; its length is taken from
    // n. On failure the current folder is used.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "./";
    std::string folder(path, static_cast<std::size_t>(n));
    return folder.substr(0, folder.rfind('/') + 1);
}

int RunnerMain(const std::vector<std::string>& args, const std::string& appFolder, std::ostream& out,
               std::ostream& err, DrawingFactory drawing) {
    RunnerOptions o;
    try {
        o = ParseRunnerOptions(args);
    } catch (const UsageError& e) {
        err << "tarvo-run: " << TerminalText(NameAsUtf8(e.what())) << "\n" << RunnerUsage << "\n";
        return 2;
    }
    const RunnerContext context{appFolder, out, err, drawing};
    // The first option set decides the mode, in this order; without any of them, programs are run.
    if (o.checkLanguage) return CheckLanguageMode(o, context);
    if (o.translateTo) return TranslateMode(o, context);
    if (!o.report.empty()) return ClassReportMode(o, context);
    if (o.task) return TaskMode(o, context);
    return RunProgramsMode(o, context);
}

}  // namespace tarvo
