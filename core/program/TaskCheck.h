#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/field/Field.h"
#include "core/field/Segments.h"
#include "core/program/Task.h"

namespace tarvo {

struct LanguageTexts;

// What a run left that a task looks at.
struct TaskAttempt {
    SegmentSet drawn;
    Walker end;
    int programLines = 0;
    std::uint64_t commands = 0;
};

// How close a run came to a task: the lines the target has and the drawing lacks, the lines
// drawn beyond it, and each of the task's demands met or not. The window draws the two sets,
// the runner counts them, and both say the same words (VerdictWords).
struct TaskVerdict {
    SegmentSet missing, extra;
    std::optional<bool> endPointRight;  // none when the task names no end point
    std::optional<bool> headingRight;   // none when the task names no end heading
    int programLines = 0;
    std::optional<int> maxLines;
    std::uint64_t commands = 0;
    std::optional<std::uint64_t> maxCommands;

    bool LinesWithin() const { return !maxLines || programLines <= *maxLines; }
    bool CommandsWithin() const { return !maxCommands || commands <= *maxCommands; }
    bool Solved() const {
        return missing.Empty() && extra.Empty() && endPointRight.value_or(true) && headingRight.value_or(true) &&
               LinesWithin() && CommandsWithin();
    }
};

TaskVerdict CheckTask(const Task& task, const TaskAttempt& attempt);

// The verdict in the language's words, in its code page: "Solved!", or each shortcoming in
// turn ("2 lines missing, 1 line too many, the end point is right, Tarvo faces the wrong way").
std::string VerdictWords(const TaskVerdict& verdict, const LanguageTexts& texts);

// How a predicted drawing agrees with the drawing the run made: the lines both have, the
// drawn lines the prediction lacks, and the predicted lines the run did not draw.
struct PredictionAgreement {
    std::size_t right = 0;
    std::size_t drawn = 0;
    SegmentSet unforeseen;   // drawn, not predicted
    SegmentSet notDrawn;     // predicted, not drawn

    bool Matched() const { return unforeseen.Empty() && notDrawn.Empty(); }
};

PredictionAgreement ComparePrediction(const SegmentSet& predicted, const SegmentSet& drawn);

// The agreement in the language's words, in its code page: "Your prediction was right!", or
// how many of the drawn lines it had and how many of its lines were not drawn.
std::string PredictionWords(const PredictionAgreement& agreement, const LanguageTexts& texts);

// How many commands a run for this task may carry out before it is stopped: one beyond the
// task's limit, so that the verdict can say the limit was passed; none without a limit.
std::optional<std::uint64_t> TaskStopAfter(const Task& task);

}  // namespace tarvo
