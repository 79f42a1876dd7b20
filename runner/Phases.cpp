/*
 * Holds the steps the runner's modes share. It prints a refusal to err and ends with status 2, and
 * turns failed reads of language and program files into refusals. It runs one program in a fresh
 * session and gathers its report, and reaches the drawing helper, creating it on first use. A
 * Refusal without a value means the caller goes on.
 */
#include "runner/Phases.h"

#include <algorithm>
#include <ostream>

#include "core/io/AtomicWrite.h"
#include "core/program/ProgramFile.h"
#include "core/program/ProgramText.h"
#include "runner/RunnerHost.h"

namespace tarvo {

int Refuse(const RunnerContext& context, const std::string& why) {
    context.err << "tarvo-run: " << TerminalText(NameAsUtf8(why)) << "\n";
    return 2;
}

std::string ReadProblem(const FileContents& file, const std::string& path) {
    switch (file.status) {
        case ReadStatus::Read: break;
        case ReadStatus::Missing:
        case ReadStatus::CannotOpen: return "cannot open " + path;
        case ReadStatus::Folder: return path + " is a folder, not a file";
        case ReadStatus::Pipe: return path + " is a pipe, not a file";
        case ReadStatus::CannotRead: return "cannot read " + path;
        case ReadStatus::TooLarge: return path + " is too large: text exceeds memo capacity";
    }
    // This is reached only for Read, so callers should call it only when the file was not read.
    return "";
}

// A file that could not be read whole has that one problem and no texts at all; an empty or
// damaged file that was read has a problem for each missing key.
bool Unread(const CheckedLanguage& checked) {
    const LanguageTexts& texts = checked.texts;
    // An unread file has exactly one problem and every text empty. A read file with one missing
    // key still has its other texts, so it does not match.
    return checked.problems.size() == 1 && texts.Name.empty() && texts.Optional.empty() &&
           std::all_of(texts.Data.begin(), texts.Data.end(), [](const std::string& text) { return text.empty(); });
}

Refusal ReadLanguageOption(const std::string& path, LanguageTexts& texts) {
    CheckedLanguage language = ReadCheckedLanguage(path);
    if (Unread(language)) return language.problems.front();
    // This problem is in the language's code page and is turned into UTF-8. An unread file's
    // problem is returned above as it stands.
    if (!language.Sound()) return language.texts.codePage->ToUtf8(language.problems.front());
    texts = std::move(language.texts);
    return std::nullopt;
}

Refusal LoadLanguage(const RunnerOptions& o, const std::string& appFolder, LanguageTexts& texts) {
    if (o.language) return ReadLanguageOption(*o.language, texts);
    texts = ReadLanguage(appFolder, 0);
    return std::nullopt;
}

Refusal LoadProgram(const std::string& path, Program& program) {
    const FileContents file = ReadProgramBytes(path);
    if (!file.Ok()) return ReadProblem(file, path);
    program = {path, SplitProgramText(file.bytes), std::nullopt};
    return std::nullopt;
}

Refusal LoadPrograms(const std::vector<std::string>& paths, std::vector<Program>& programs) {
    for (const std::string& path : paths) {
        // The entry is added before loading, so on the first refusal programs holds every earlier
        // program and the failed, partly filled entry.
        programs.emplace_back();
        if (Refusal refusal = LoadProgram(path, programs.back())) return refusal;
    }
    return std::nullopt;
}

// The field is set up as the window sets it up, then the actor placed at the chosen start.
void PlaceAtStart(Session& session, const RunnerOptions& o, PictureRecord* picture) {
    // Without a picture, the field is not reset here. Only the walker is placed, on the session's
    // new field.
    if (picture) {
        session.field.AttachView(picture);
        session.field.ResetField();
    }
    session.field.PlaceWalker(o.startX, o.startY, o.startHeading);
    if (picture) {
        // The sprite's name comes from the heading, so heading 2 shows "IMG2".
        picture->ShowSpritePicture("IMG" + std::to_string(o.startHeading));
        picture->PlaceSprite(o.startX, o.startY, o.startHeading);
    }
}

RunReport RunProgram(const Program& program, const RunnerOptions& o, const LanguageTexts& texts,
                     const RunSettings& settings, std::ostream& traceOut) {
    RunReport report;
    Session session;
    ApplyToSession(session, texts);
    // A picture is recorded only when the run is drawn. Otherwise PlaceAtStart gets null and
    // nothing is recorded.
    if (settings.drawn) report.picture.emplace();
    PlaceAtStart(session, o, report.picture ? &*report.picture : nullptr);
    RunnerHost host(session, program.lines, o);
    if (settings.traced) host.TraceTo(traceOut, settings.labelled ? &program.path : nullptr, *texts.codePage);
    const RunResult result = Execute(session, host, program.lines);
    // The view is detached because report.picture moves out with the returned report. The field
    // must not keep a pointer into it.
    session.field.AttachView(nullptr);
    report.file = program.path;
    report.finished = result.outcome == Outcome::Finished;
    report.outcome = OutcomeName(result.outcome);
    report.message = texts.codePage->ToUtf8(OutcomeMessage(result, session.messages));
    report.walker = session.field.GetWalker();
    report.trail = session.field.Trail;
    report.pauses = host.Pauses();
    report.commands = host.Commands();
    report.crashes = result.crashes;
    if (result.outcome == Outcome::Stopped) report.stoppedBy = host.Limit();
    if (result.outcome == Outcome::Error) report.problemLine = result.errorLine;
    if (result.outcome == Outcome::Rejected)
        report.problemLine = result.check.stopLine >= 0 ? result.check.stopLine : result.check.countLine;
    if (o.lineCounts) report.lineCounts = result.lineCounts;
    // The report points into program.lines, so the Program must outlive the report.
    report.lines = &program.lines;
    report.codePage = texts.codePage;
    report.segments = session.field.Segments();
    return report;
}

void DrawingAtHand::Prepare() {
    // When the factory returns nothing, it is tried again on the next Prepare or Ask.
    if (!drawing_ && factory_) drawing_ = factory_();
    if (drawing_) drawing_->Prepare();
}

namespace {

const char* const kNoDrawing = "the drawing of pictures could not be loaded";

}  // namespace

Refusal DrawingAtHand::Ask(const RunReport& run, bool png, bool svg) {
    if (!drawing_ && factory_) drawing_ = factory_();
    // The same refusal covers a missing drawing, a run recorded without a picture, and an Ask that
    // fails.
    if (drawing_ && run.picture && drawing_->Ask(*run.picture, png, svg)) return std::nullopt;
    return std::string(kNoDrawing);
}

Refusal DrawingAtHand::Take(PictureBytes& bytes) {
    std::optional<PictureBytes> drawn = drawing_ ? drawing_->Take() : std::nullopt;
    if (!drawn) return std::string(kNoDrawing);
    bytes = std::move(*drawn);
    return std::nullopt;
}

Refusal WriteWhole(const std::string& path, const std::string& bytes) {
    // Empty bytes are refused without touching the file, matching FileWriters.
    if (bytes.empty() || WriteFileAtomically(path, bytes) != WriteStatus::Written) return "cannot write " + path;
    return std::nullopt;
}

}  // namespace tarvo
