#pragma once
#include <deque>

#include "core/localisation/Recognition.h"
#include "runner/FileWriters.h"
#include "runner/Phases.h"

namespace tarvo {

// Each mode of tarvo-run is a short list of phases; the first refusal ends it with status 2.

// Runs the programs, each printed as JSON or a summary, drawn with --png and --svg, and each
// compared with the reference given by --compare-to.
int RunProgramsMode(const RunnerOptions& o, const RunnerContext& context);

// The same runs, and a page and table of the whole class with a thumbnail of each drawing.
int ClassReportMode(const RunnerOptions& o, const RunnerContext& context);

// The runs of RunProgramsMode, each checked against the task given by --task.
int TaskMode(const RunnerOptions& o, const RunnerContext& context);

// The program in the words of another language.
int TranslateMode(const RunnerOptions& o, const RunnerContext& context);

// A language file's problems, its texts that do not fit, its missing optional keys.
int CheckLanguageMode(const RunnerOptions& o, const RunnerContext& context);

// Takes each run of a batch beside the printed account, with its picture, which it may give
// the batch's writers: the class report.
class RunCollector {
public:
    virtual ~RunCollector() = default;
    virtual void TakeReference(const RunReport& run, const PictureBytes& picture, FileWriters& writers) = 0;
    virtual void Take(const RunReport& run, const PictureBytes& picture, FileWriters& writers) = 0;
    // Every file it will write for a batch of these programs.
    virtual std::vector<std::string> Targets(const std::vector<std::string>& programs) const = 0;
};

// The programs of one call of the runner, run in turn against the reference.
class Batch {
public:
    Batch(const RunnerOptions& o, const RunnerContext& context, RunCollector* collector)
        : o_(o), context_(context), collector_(collector), drawing_(context.drawing) {}

    // Refuses pictures in a build without drawing; else starts the drawing at once, so that it
    // gets ready while the first program runs.
    Refusal CheckDrawing();
    // The --language file; with --language auto, every language of the catalogue.
    Refusal LoadLanguage();
    const LanguageTexts& Texts() const { return texts_; }
    Refusal LoadPrograms();
    // Checks each program's run against the task, and counts a run that misses it as not good.
    void CheckAgainst(const Task& task) { task_ = &task; }
    // Refuses a picture or report file that would land on a program given to run.
    Refusal CheckTargets() const;
    // Runs the reference, then each program, printing and drawing it; ends when every picture
    // is written.
    Refusal RunAll();
    // Whether every program finished, and ended as the reference did.
    bool AllGood() const { return allGood_; }
    // Whether a program of the class report could not be read, and got a row that says so.
    bool SomeUnread() const { return someUnread_; }

private:
    std::vector<std::string> Targets() const;
    bool Drawn() const { return !o_.png.empty() || !o_.svg.empty() || collector_; }
    Refusal RunReference();
    Refusal RunOne(const Program& program);
    // The program's own language with --language auto, else the one language of the batch.
    const LanguageTexts& LanguageFor(const Program& program) const;
    RunReport Run(const Program& program, const RunSettings& settings) const;
    // Asks for the run's picture; takes the oldest when enough are being drawn.
    Refusal Draw(RunReport run, bool reference);
    // Writes the oldest picture asked for, and gives it to the collector.
    Refusal TakePicture();
    void SavePictures(const RunReport& run, const PictureBytes& picture);
    // The pictures that could not be written (with wait: once all have been): each refusal
    // but the last is printed here.
    Refusal WriteFailures(bool wait);

    const RunnerOptions& o_;
    const RunnerContext& context_;
    RunCollector* collector_;
    DrawingAtHand drawing_;
    FileWriters writers_;
    struct Asked {
        RunReport run;
        bool reference;
    };
    std::deque<Asked> asked_;  // asked for, not yet taken
    LanguageTexts texts_;
    std::vector<KnownLanguage> languages_;  // with --language auto
    std::vector<Program> programs_;
    std::optional<Program> reference_;
    std::optional<RunReport> referenceRun_;
    const Task* task_ = nullptr;
    bool allGood_ = true;
    bool someUnread_ = false;
};

}  // namespace tarvo
