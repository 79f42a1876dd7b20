#include "runner/Runner.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>

#include "core/io/AtomicWrite.h"
#include "core/io/WholeFile.h"
#include "core/language/RunControl.h"
#include "core/language/Translation.h"
#include "core/localisation/CodePage.h"
#include "core/localisation/Language.h"
#include "core/program/ProgramFile.h"
#include "core/program/ProgramText.h"
#include "runner/ClassReport.h"
#include "runner/Options.h"
#include "runner/Report.h"

namespace tarvo {

namespace {

// Why a file the runner was given cannot be taken, in the runner's words.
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
    return "";
}

// A language file named on the command line must be there; reading it never fails after that.
bool ReadLanguageOption(const std::string& path, LanguageTexts& texts, std::ostream& err) {
    const FileContents file = ReadWholeFile(path, NoReadLimit);
    if (!file.Ok()) {
        err << "tarvo-run: " << ReadProblem(file, path) << "\n";
        return false;
    }
    texts = ReadLanguageFile(path);
    return true;
}

// Counts pauses instead of sleeping them; plays the part of the Stop button when asked to.
class RunnerHost : public InterpreterHost {
public:
    RunnerHost(Session& session, const std::vector<std::string>& lines, const RunnerOptions& o)
        : session_(session), lines_(lines), maxPauses_(o.maxPauses), json_(o.json) {
        if (o.timeoutSeconds > 0)
            deadline_ = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(o.timeoutSeconds));
    }

    int EditorLineCount() const override { return static_cast<int>(lines_.size()); }
    std::string EditorLine(int index) const override { return lines_[static_cast<std::size_t>(index)]; }
    std::uint64_t EditorRevision() const override { return 0; }
    void Yield(int) override {
        if (++pauses_ == maxPauses_) Stop(session_);
        CheckTime();
    }
    void Idle() override { CheckTime(); }
    void CommandCarriedOut(const CarriedCommand& c) override {
        if (!trace_) return;
        WriteTraceEntry(*trace_,
                        {c.editorLine + 1, CommandName(c.slot), c.text, c.skipped, session_.field.GetWalker(), *codePage_},
                        json_, traceFile_);
    }

    // Writes each carried-out command to out as it happens, labelled with file when not null.
    void TraceTo(std::ostream& out, const std::string* file, const CodePage& codePage) {
        trace_ = &out;
        traceFile_ = file;
        codePage_ = &codePage;
    }

    unsigned long Pauses() const { return pauses_; }

private:
    void CheckTime() {
        if (deadline_ && std::chrono::steady_clock::now() >= *deadline_) Stop(session_);
    }

    Session& session_;
    const std::vector<std::string>& lines_;
    unsigned long maxPauses_;
    bool json_;
    std::ostream* trace_ = nullptr;
    const std::string* traceFile_ = nullptr;
    const CodePage* codePage_ = &Latin1();
    unsigned long pauses_ = 0;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
};

struct Program {
    std::string path;
    std::vector<std::string> lines;
};

// The end state of one run, kept for comparing with the reference.
struct EndState {
    decltype(Field::Trail) trail;
    Walker walker;
};

class Runner {
public:
    Runner(const RunnerOptions& o, std::ostream& out, std::ostream& err, FieldPictureFactory pictures)
        : o_(o), out_(out), err_(err), pictures_(pictures) {}

    int Main(const std::string& appFolder) {
        if ((!o_.png.empty() || !o_.svg.empty() || !o_.report.empty()) && !pictures_)
            return Refuse("this build draws no pictures");
        if (!LoadLanguage(appFolder)) return 2;
        if (!o_.report.empty() && !MakeReportFolder()) return 2;
        std::vector<Program> programs;
        for (const std::string& path : o_.programs)
            if (!Load(path, programs)) return 2;
        std::optional<Program> reference;
        if (o_.compareTo) {
            std::vector<Program> loaded;
            if (!Load(*o_.compareTo, loaded)) return 2;
            reference = loaded.front();
            reference_ = Run(*reference, false, false).second;
        }
        const bool several = programs.size() > 1 || reference;
        bool allGood = true;
        for (const Program& program : programs) {
            const auto [outcome, state] = Run(program, true, several);
            allGood = allGood && outcome == Outcome::Finished && (!reference_ || Same(state).All());
            if (failed_) return 2;
        }
        if (!o_.report.empty() && !WriteReport()) return 2;
        return allGood ? 0 : 1;
    }

private:
    int Refuse(const std::string& why) {
        err_ << "tarvo-run: " << why << "\n";
        return 2;
    }

    bool LoadLanguage(const std::string& appFolder) {
        if (!o_.language) {
            texts_ = ReadLanguage(appFolder, 0);
            return true;
        }
        return ReadLanguageOption(*o_.language, texts_, err_);
    }

    // A program file is read by the window's rule: the text up to a zero byte, within the
    // editor's capacity, and a pipe is refused rather than waited on.
    bool Load(const std::string& path, std::vector<Program>& programs) {
        const FileContents file = ReadProgramBytes(path);
        if (!file.Ok()) return Refuse(ReadProblem(file, path)) == 0;
        programs.push_back({path, SplitProgramText(file.bytes)});
        return true;
    }

    Comparison Same(const EndState& s) const {
        const Walker& a = s.walker;
        const Walker& b = reference_->walker;
        return {s.trail == reference_->trail, a.X == b.X && a.Y == b.Y, a.Heading == b.Heading};
    }

    // Where a program's picture goes: the named file for one program, a file named after the
    // program in the named folder for several.
    std::string PicturePath(const std::string& target, bool labelled, const std::string& program,
                            const char* extension) const {
        if (!labelled) return target;
        std::string name = program.substr(program.rfind('/') + 1);
        const std::size_t dot = name.rfind('.');
        if (dot != std::string::npos && dot > 0) name.resize(dot);
        mkdir(target.c_str(), 0777);
        return target + "/" + name + extension;
    }

    // Runs one program from the chosen start; reported programs are printed (labelled with
    // their file name when there are several) and drawn, the reference is not.
    std::pair<Outcome, EndState> Run(const Program& program, bool reported, bool labelled) {
        Session session;
        ApplyToSession(session, texts_);
        const bool drawn = (reported && (!o_.png.empty() || !o_.svg.empty())) || !o_.report.empty();
        FieldPicture* picture = drawn ? Picture() : nullptr;
        if (drawn && !picture)
            failed_ = Refuse("the drawing of pictures could not be loaded");
        if (picture) {
            session.field.AttachView(&picture->View());
            session.field.ResetField();
        }
        session.field.PlaceWalker(o_.startX, o_.startY, o_.startHeading);
        if (picture) {
            picture->View().ShowSpritePicture("IMG" + std::to_string(o_.startHeading));
            picture->View().PlaceSprite(o_.startX, o_.startY, o_.startHeading);
        }
        RunnerHost host(session, program.lines, o_);
        if (reported && o_.trace) host.TraceTo(out_, labelled ? &program.path : nullptr, *texts_.codePage);
        const RunResult result = Execute(session, host, program.lines);
        const EndState state{session.field.Trail, session.field.GetWalker()};
        if (reported) {
            RunReport report{OutcomeName(result.outcome), texts_.codePage->ToUtf8(OutcomeMessage(result, session.messages)), session.field,
                             host.Pauses(), result.crashes, program.path};
            if (reference_) report.comparison = Same(state);
            if (o_.lineCounts) {
                report.lineCounts = &result.lineCounts;
                report.lines = &program.lines;
                report.codePage = texts_.codePage;
            }
            if (o_.json) WriteJson(out_, report, labelled);
            else WriteSummary(out_, report);
            if (picture) SavePictures(*picture, labelled, program.path);
            if (picture && !o_.report.empty()) AddToReport(report, *picture);
        } else if (picture && !o_.report.empty()) {
            reportHeading_ = {program.path, "pictures/reference.png"};
            SaveReportPicture(*picture, reportHeading_.referencePicture);
        }
        return {result.outcome, state};
    }

    // One picture serves every program in turn: a new field clears it, and it keeps the
    // built-in pictures it has decoded.
    FieldPicture* Picture() {
        if (!picture_) picture_.reset(pictures_());
        return picture_.get();
    }

    void SavePictures(FieldPicture& picture, bool labelled, const std::string& program) {
        std::string error;
        if (!o_.png.empty() && !picture.SavePng(PicturePath(o_.png, labelled, program, ".png"), error))
            failed_ = Refuse(error);
        if (!o_.svg.empty() && !picture.SaveSvg(PicturePath(o_.svg, labelled, program, ".svg"), error))
            failed_ = Refuse(error);
    }

    bool MakeReportFolder() {
        for (const std::string& folder : {o_.report, o_.report + "/pictures"})
            if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return Refuse("cannot make the folder " + folder) == 0;
        return true;
    }

    void SaveReportPicture(FieldPicture& picture, const std::string& name) {
        std::string error;
        if (!picture.SavePng(o_.report + "/" + name, error)) failed_ = Refuse(error);
    }

    // Each program's drawing is named after its place on the command line: pupils' file names
    // are outside input, and two folders may hold programs of the same name.
    void AddToReport(const RunReport& r, FieldPicture& picture) {
        const Walker& w = r.field.GetWalker();
        ClassReportRow row{r.file, r.outcome, r.message, w.X, w.Y, w.Heading, r.pauses, std::nullopt,
                           "pictures/" + std::to_string(reportRows_.size() + 1) + ".png"};
        if (r.comparison) row.matches = r.comparison->All();
        SaveReportPicture(picture, row.picture);
        reportRows_.push_back(std::move(row));
    }

    bool WriteReport() {
        const std::vector<ClassReportRow> rows = ReportOrder(reportRows_);
        const std::pair<std::string, std::string> files[] = {{"index.html", ClassReportHtml(rows, reportHeading_)},
                                                             {"results.csv", ClassReportCsv(rows)}};
        for (const auto& [name, bytes] : files)
            if (WriteFileAtomically(o_.report + "/" + name, bytes) != WriteStatus::Written)
                return Refuse("cannot write " + o_.report + "/" + name) == 0;
        return true;
    }

    const RunnerOptions& o_;
    std::ostream& out_;
    std::ostream& err_;
    FieldPictureFactory pictures_;
    std::unique_ptr<FieldPicture> picture_;
    LanguageTexts texts_;
    std::optional<EndState> reference_;
    std::vector<ClassReportRow> reportRows_;
    ClassReportHeading reportHeading_;
    int failed_ = 0;
};

int CheckLanguage(const std::string& path, std::ostream& out, std::ostream& err, TextFitCheck textFit) {
    const FileContents file = ReadWholeFile(path, NoReadLimit);
    if (!file.Ok()) {
        err << "tarvo-run: " << ReadProblem(file, path) << "\n";
        return 2;
    }
    const std::vector<std::string> problems = LanguageProblems(path);
    const LanguageTexts texts = ReadLanguageFile(path);
    const CodePage& page = *texts.codePage;
    for (const std::string& problem : problems) out << page.ToUtf8(problem) << "\n";
    // A text that is cut on the screen is worth fixing, but the language works.
    if (textFit)
        for (const std::string& warning : textFit(texts)) out << "warning: " << page.ToUtf8(warning) << "\n";
    // Optional keys are not problems: their English texts stand in.
    for (const std::string& key : MissingOptionalKeys(path))
        out << "note: optional key Data/" << key << " is missing: the built-in English text is shown\n";
    if (problems.empty()) out << path << ": no problems found\n";
    return problems.empty() ? 0 : 1;
}

// The program in the words of another language, as the window rewrites it when the pupil
// applies that language; a program that cannot be rewritten is printed as it is.
int TranslateProgramFile(const RunnerOptions& o, const std::string& appFolder, std::ostream& out, std::ostream& err) {
    LanguageTexts from, to;
    if (!o.language) from = ReadLanguage(appFolder, 0);
    if ((o.language && !ReadLanguageOption(*o.language, from, err)) || !ReadLanguageOption(*o.translateTo, to, err))
        return 2;
    const std::string& path = o.programs.front();
    const FileContents file = ReadProgramBytes(path);
    if (!file.Ok()) {
        err << "tarvo-run: " << ReadProblem(file, path) << "\n";
        return 2;
    }
    Session old, next;
    ApplyToSession(old, from);
    ApplyToSession(next, to);
    const std::vector<std::string> lines = SplitProgramText(file.bytes);
    Translation t = TranslateProgram(lines, old.vocabulary, next.vocabulary);
    if (t.result == Translation::Result::Rewritten) {
        const CarriedProgram carried = CarryIntoCodePage(lines, t, *from.codePage, *to.codePage);
        if (!carried.Carried()) {
            out << JoinProgramText(lines);
            err << "tarvo-run: " << path << " line " << carried.unstorableLine + 1 << " holds " << Utf8(carried.unstorable)
                << ", which the code page of " << to.codePage->ToUtf8(to.Name) << " cannot hold: left as it is\n";
            return 1;
        }
        t.lines = carried.lines;
    }
    out << JoinProgramText(t.lines);
    switch (t.result) {
        case Translation::Result::Rewritten: return 0;
        case Translation::Result::Rejected:
            err << "tarvo-run: " << path << " has mistakes in its language's words: left as it is\n";
            break;
        case Translation::Result::NameClash:
            err << "tarvo-run: " << path << " line " << t.clashLine + 1 << ": the procedure name "
                << from.codePage->ToUtf8(t.clashName) << " is a keyword of " << to.codePage->ToUtf8(to.Name)
                << ": left as it is\n";
            break;
    }
    return 1;
}

}  // namespace

std::string ExecutableFolder() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "./";
    std::string folder(path, static_cast<std::size_t>(n));
    return folder.substr(0, folder.rfind('/') + 1);
}

int RunnerMain(const std::vector<std::string>& args, const std::string& appFolder, std::ostream& out,
               std::ostream& err, FieldPictureFactory pictures, TextFitCheck textFit) {
    RunnerOptions o;
    try {
        o = ParseRunnerOptions(args);
    } catch (const UsageError& e) {
        err << "tarvo-run: " << e.what() << "\n" << RunnerUsage << "\n";
        return 2;
    }
    if (o.checkLanguage) return CheckLanguage(*o.checkLanguage, out, err, textFit);
    if (o.translateTo) return TranslateProgramFile(o, appFolder, out, err);
    return Runner(o, out, err, pictures).Main(appFolder);
}

}  // namespace tarvo
