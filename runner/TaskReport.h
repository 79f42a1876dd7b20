#pragma once
#include <iosfwd>

#include "core/localisation/Language.h"
#include "core/program/Task.h"
#include "runner/Phases.h"
#include "runner/Report.h"

namespace tarvo {

// Reads the --task file and takes what it settles into the options: the start, the language the
// task is written in (unless --language names another), and the command limit, which also ends
// an endless loop.
Refusal LoadTask(const RunnerOptions& given, const std::string& appFolder, Task& task, RunnerOptions& o);

// Gives the run its verdict on the task, and the verdict's words in the language.
void CheckTaskRun(const Task& task, const Program& program, const LanguageTexts& texts, RunReport& run);

// The verdict as the JSON object's "task" member, after a comma.
void WriteJsonTask(std::ostream& out, const RunReport& run);
// The verdict as two lines of the summary: the figures, and the language's words.
void WriteTaskSummary(std::ostream& out, const RunReport& run);

}  // namespace tarvo
