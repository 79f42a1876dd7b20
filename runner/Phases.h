#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/io/WholeFile.h"
#include "core/localisation/Language.h"
#include "runner/Options.h"
#include "runner/Report.h"
#include "runner/Runner.h"

namespace tarvo {

// What every mode is given: where the program's data is, where to print, and how to reach the
// drawing when it needs one.
struct RunnerContext {
    std::string appFolder;
    std::ostream& out;
    std::ostream& err;
    DrawingFactory drawing;
};

// Why the runner stops with status 2, in its words; none when it may go on.
using Refusal = std::optional<std::string>;

// Prints the refusal and gives the status it ends the runner with.
int Refuse(const RunnerContext& context, const std::string& why);

// Why a file the runner was given cannot be taken.
std::string ReadProblem(const FileContents& file, const std::string& path);

// A language file named on the command line is read once, through the bounded reader, and
// taken only when the language check finds nothing wrong with it: a broken language would
// erase or merge a program's words. The refusal is its first problem.
Refusal ReadLanguageOption(const std::string& path, LanguageTexts& texts);
// Whether the checked file could not be read whole: then its one problem names the file in
// the system's bytes, not in the language's code page.
bool Unread(const CheckedLanguage& checked);
// The --language file, or the first of the program's own languages.
Refusal LoadLanguage(const RunnerOptions& o, const std::string& appFolder, LanguageTexts& texts);

struct Program {
    std::string path;
    std::vector<std::string> lines;
    Refusal unread;  // why the file could not be read, when the class report goes on without it
};

// A program file is read by the window's rule: the text up to a zero byte, within the
// editor's capacity, and a pipe is refused rather than waited on.
Refusal LoadProgram(const std::string& path, Program& program);
Refusal LoadPrograms(const std::vector<std::string>& paths, std::vector<Program>& programs);

// How one program is run: printed as it goes (its trace), labelled with its file name, drawn.
struct RunSettings {
    bool traced = false;
    bool labelled = false;
    bool drawn = false;
};

// The field as the window sets it up, with the actor at the chosen start; drawn into the
// picture when there is one.
void PlaceAtStart(Session& session, const RunnerOptions& o, PictureRecord* picture);

// Runs one program from the chosen start and gives its report.
RunReport RunProgram(const Program& program, const RunnerOptions& o, const LanguageTexts& texts,
                     const RunSettings& settings, std::ostream& traceOut);

// The drawing, made on first use and kept for the rest of the run.
class DrawingAtHand {
public:
    explicit DrawingAtHand(DrawingFactory factory) : factory_(factory) {}
    bool Exists() const { return factory_ != nullptr; }
    void Prepare();
    // Asks for the run's picture, and takes the oldest picture asked for; each gives the
    // refusal when the drawing cannot be reached.
    Refusal Ask(const RunReport& run, bool png, bool svg);
    Refusal Take(PictureBytes& bytes);

private:
    DrawingFactory factory_;
    std::unique_ptr<Drawing> drawing_;
};

// With --at: the report shows the moment after command K of the run instead of its end (the
// end when the run carried out fewer); its outcome, message and pauses stay the run's.
void TakeMoment(const Program& program, const RunnerOptions& o, const LanguageTexts& texts, RunReport& report);

// Writes the bytes to the file all or nothing.
Refusal WriteWhole(const std::string& path, const std::string& bytes);

}  // namespace tarvo
