/*
 * Judges a run against a task and puts the result into words. CheckTask and ComparePrediction take
 * set differences of drawn segments and compare end places and counts. VerdictWords and
 * PredictionWords then look up texts by key in LanguageTexts and fill each "%d" with a count.
 * TaskStopAfter gives the runner the command count at which to stop.
 */
#include "core/program/TaskCheck.h"

#include "core/localisation/FillIn.h"
#include "core/localisation/Language.h"

namespace tarvo {

namespace {

// Puts each number in place of the next "%d" in turn.
std::string WithNumbers(const std::string& text, std::initializer_list<std::uint64_t> numbers) {
    std::vector<std::string> digits;
    for (std::uint64_t n : numbers) digits.push_back(std::to_string(n));
    return FillIn(text, digits, "%d");
}

std::string Counted(std::size_t n, const LanguageTexts& texts, const char* one, const char* many) {
    // The singular key is used only for exactly one; every other count uses the plural text with
    // the number filled in.
    return n == 1 ? texts.Text(one) : WithNumbers(texts.Text(many), {n});
}

}  // namespace

TaskVerdict CheckTask(const Task& task, const TaskAttempt& attempt) {
    TaskVerdict v;
    // Missing segments are the target less the drawing, and extra segments are the drawing less
    // the target.
    v.missing = task.target.Without(attempt.drawn);
    v.extra = attempt.drawn.Without(task.target);
    if (task.end) {
        v.endPointRight = attempt.end.X == task.end->x && attempt.end.Y == task.end->y;
        // The heading is judged only when the End names one; otherwise headingRight stays none and
        // Solved ignores it.
        if (task.end->heading) v.headingRight = attempt.end.Heading == *task.end->heading;
    }
    v.programLines = attempt.programLines;
    v.maxLines = task.maxLines;
    v.commands = attempt.commands;
    v.maxCommands = task.maxCommands;
    return v;
}

std::string VerdictWords(const TaskVerdict& v, const LanguageTexts& texts) {
    if (v.Solved()) return texts.Text("TaskSolved");
    std::vector<std::string> parts;
    if (!v.missing.Empty()) parts.push_back(Counted(v.missing.Count(), texts, "TaskMissingOne", "TaskMissing"));
    if (!v.extra.Empty()) parts.push_back(Counted(v.extra.Count(), texts, "TaskExtraOne", "TaskExtra"));
    // Said only when the drawing has neither missing nor extra segments.
    if (v.missing.Empty() && v.extra.Empty()) parts.push_back(texts.Text("TaskDrawingRight"));
    if (v.endPointRight) parts.push_back(texts.Text(*v.endPointRight ? "TaskEndRight" : "TaskEndWrong"));
    if (v.headingRight) parts.push_back(texts.Text(*v.headingRight ? "TaskHeadingRight" : "TaskHeadingWrong"));
    if (!v.LinesWithin())
        parts.push_back(WithNumbers(texts.Text("TaskTooManyLines"), {std::uint64_t(v.programLines), std::uint64_t(*v.maxLines)}));
    if (!v.CommandsWithin()) parts.push_back(WithNumbers(texts.Text("TaskTooManyCommands"), {v.commands, *v.maxCommands}));
    std::string words;
    // The parts are joined with ", " in the order they were added.
    for (const std::string& part : parts) words += (words.empty() ? "" : ", ") + part;
    // A sentence begins with a capital; the texts are written to stand in the middle of one.
    if (!words.empty() && words[0] >= 'a' && words[0] <= 'z') words[0] = static_cast<char>(words[0] - 'a' + 'A');
    return words;
}

PredictionAgreement ComparePrediction(const SegmentSet& predicted, const SegmentSet& drawn) {
    PredictionAgreement a;
    a.unforeseen = drawn.Without(predicted);
    a.notDrawn = predicted.Without(drawn);
    a.drawn = drawn.Count();
    // Segments both drawn and predicted: with 5 drawn and 2 unforeseen, 3 were right.
    a.right = a.drawn - a.unforeseen.Count();
    return a;
}

std::string PredictionWords(const PredictionAgreement& a, const LanguageTexts& texts) {
    if (a.Matched()) return texts.Text("PredictRight");
    std::string words = WithNumbers(texts.Text("PredictHad"), {a.right, a.drawn});
    if (!a.notDrawn.Empty())
        words += "; " + Counted(a.notDrawn.Count(), texts, "PredictNotDrawnOne", "PredictNotDrawn");
    return words;
}

std::optional<std::uint64_t> TaskStopAfter(const Task& task) {
    if (!task.maxCommands) return std::nullopt;
    // A limit of 10 gives 11, so a run that goes past the limit reaches 11 commands and fails
    // CommandsWithin.
    return *task.maxCommands + 1;
}

}  // namespace tarvo
