// Running programs: the runner's first mode, and the batch that the class report builds on.
#include <sys/stat.h>

#include <functional>
#include <ostream>

#include "runner/Modes.h"
#include "runner/TaskReport.h"

namespace tarvo {

namespace {

// Where a program's picture goes: the named file for one program, a file named after the
// program in the named folder for several.
std::string PicturePath(const std::string& target, bool labelled, const std::string& program, const char* extension) {
    if (!labelled) return target;
    std::string name = program.substr(program.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return target + "/" + name + extension;
}

// The next program runs while the helper draws: a few pictures are kept in flight.
constexpr std::size_t kInFlight = 4;

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

Refusal Batch::LoadLanguage() {
    if (!o_.LanguageByProgram()) return tarvo::LoadLanguage(o_, context_.appFolder, texts_);
    languages_ = ReadKnownLanguages(context_.appFolder);
    if (languages_.empty()) return std::string("--language auto: no language of the catalogue can be read");
    texts_ = languages_.front().texts;
    return std::nullopt;
}

// A program no language's words fit is run (and rejected) in the first language of the
// catalogue; one that several fit, in the first of those.
const LanguageTexts& Batch::LanguageFor(const Program& program) const {
    if (languages_.empty()) return texts_;
    const KnownLanguage* own = LanguageOfProgram(program.lines, languages_);
    return own ? own->texts : languages_.front().texts;
}

RunReport Batch::Run(const Program& program, const RunSettings& settings) const {
    const LanguageTexts& texts = LanguageFor(program);
    RunReport run = RunProgram(program, o_, texts, settings, context_.out);
    if (!languages_.empty()) run.language = texts.codePage->ToUtf8(texts.Name);
    return run;
}

Refusal Batch::CheckDrawing() {
    if (!Drawn()) return std::nullopt;
    if (!drawing_.Exists()) return std::string("this build draws no pictures");
    drawing_.Prepare();
    return std::nullopt;
}

// A plain run refuses the whole batch for one unreadable program, before any runs; the class
// report gives such a program its row instead, so that the class gets its page.
Refusal Batch::LoadPrograms() {
    if (!collector_) {
        if (Refusal refusal = tarvo::LoadPrograms(o_.programs, programs_)) return refusal;
    } else {
        for (const std::string& path : o_.programs) {
            programs_.emplace_back();
            if (Refusal refusal = LoadProgram(path, programs_.back())) programs_.back() = {path, {}, refusal};
        }
    }
    if (!o_.compareTo) return std::nullopt;
    reference_.emplace();
    return LoadProgram(*o_.compareTo, *reference_);
}

std::vector<std::string> Batch::Targets() const {
    std::vector<std::string> targets;
    const bool labelled = programs_.size() > 1 || reference_;
    for (const Program& program : programs_) {
        if (!o_.png.empty()) targets.push_back(PicturePath(o_.png, labelled, program.path, ".png"));
        if (!o_.svg.empty()) targets.push_back(PicturePath(o_.svg, labelled, program.path, ".svg"));
    }
    if (collector_)
        for (std::string& target : collector_->Targets(o_.programs)) targets.push_back(std::move(target));
    return targets;
}

// Checked before anything is written: a picture or report file never replaces a program given
// to run or the reference.
Refusal Batch::CheckTargets() const {
    std::vector<std::pair<struct stat, std::string>> given;
    std::vector<std::string> paths = o_.programs;
    if (o_.compareTo) paths.push_back(*o_.compareTo);
    for (const std::string& path : paths) {
        struct stat s {};
        if (stat(path.c_str(), &s) == 0) given.emplace_back(s, path);
    }
    for (const std::string& target : Targets()) {
        struct stat s {};
        if (stat(target.c_str(), &s) != 0) continue;
        for (const auto& [program, path] : given)
            if (SameFile(s, program)) return "will not write " + target + " over the program " + path;
    }
    return std::nullopt;
}

Refusal Batch::RunAll() {
    if (Refusal refusal = RunReference()) return refusal;
    for (const Program& program : programs_)
        if (Refusal refusal = RunOne(program)) return refusal;
    while (!asked_.empty())
        if (Refusal refusal = TakePicture()) return refusal;
    return WriteFailures(true);
}

// The reference is neither printed nor traced; the class report shows its drawing.
Refusal Batch::RunReference() {
    if (!reference_) return std::nullopt;
    referenceRun_ = Run(*reference_, {false, false, collector_ != nullptr});
    return collector_ ? Draw(*referenceRun_, true) : std::nullopt;
}

Refusal Batch::RunOne(const Program& program) {
    if (program.unread) {
        Refuse(context_, *program.unread);
        allGood_ = false;
        someUnread_ = true;
        RunReport run;
        run.file = program.path;
        run.outcome = "unreadable";
        run.message = NameAsUtf8(*program.unread);
        asked_.push_back({std::move(run), false});
        return asked_.size() < kInFlight ? std::nullopt : TakePicture();
    }
    const bool labelled = programs_.size() > 1 || reference_;
    RunReport run = Run(program, {o_.trace, labelled, Drawn()});
    if (o_.at) TakeMoment(program, o_, LanguageFor(program), run);
    if (referenceRun_) run.comparison = run.Against(*referenceRun_);
    if (task_) CheckTaskRun(*task_, program, texts_, run);
    allGood_ = allGood_ && run.finished && (!run.comparison || run.comparison->All()) && (!run.task || run.task->Solved());
    if (o_.json) WriteJson(context_.out, run, labelled);
    else WriteSummary(context_.out, run);
    return Drawn() ? Draw(std::move(run), false) : std::nullopt;
}

Refusal Batch::Draw(RunReport run, bool reference) {
    const bool png = reference || !o_.png.empty() || collector_, svg = !reference && !o_.svg.empty();
    if (Refusal refusal = drawing_.Ask(run, png, svg)) return refusal;
    asked_.push_back({std::move(run), reference});
    return asked_.size() < kInFlight ? std::nullopt : TakePicture();
}

Refusal Batch::TakePicture() {
    PictureBytes picture;
    // A program that could not be read has no drawing: it only takes its row.
    if (asked_.front().run.picture)
        if (Refusal refusal = drawing_.Take(picture)) return refusal;
    const Asked drawn = std::move(asked_.front());
    asked_.pop_front();
    if (drawn.reference) {
        collector_->TakeReference(drawn.run, picture, writers_);
        return std::nullopt;
    }
    if (drawn.run.picture) SavePictures(drawn.run, picture);
    if (collector_) collector_->Take(drawn.run, picture, writers_);
    return WriteFailures(false);
}

void Batch::SavePictures(const RunReport& run, const PictureBytes& picture) {
    const bool labelled = programs_.size() > 1 || reference_;
    for (const std::string* folder : {&o_.png, &o_.svg})
        if (labelled && !folder->empty()) mkdir(folder->c_str(), 0777);
    if (!o_.png.empty()) writers_.Write(PicturePath(o_.png, labelled, run.file, ".png"), picture.png);
    if (!o_.svg.empty()) writers_.Write(PicturePath(o_.svg, labelled, run.file, ".svg"), picture.svg);
}

Refusal Batch::WriteFailures(bool wait) {
    std::vector<std::string> failures = writers_.Failures(wait);
    if (failures.empty()) return std::nullopt;
    for (std::size_t i = 0; i + 1 < failures.size(); ++i) Refuse(context_, failures[i]);
    return failures.back();
}

int RunProgramsMode(const RunnerOptions& o, const RunnerContext& context) {
    Batch batch(o, context, nullptr);
    const std::function<Refusal()> phases[] = {[&] { return batch.CheckDrawing(); }, [&] { return batch.LoadLanguage(); },
                                               [&] { return batch.LoadPrograms(); }, [&] { return batch.CheckTargets(); },
                                               [&] { return batch.RunAll(); }};
    for (const auto& phase : phases)
        if (Refusal refusal = phase()) return Refuse(context, *refusal);
    return batch.AllGood() ? 0 : 1;
}

}  // namespace tarvo
