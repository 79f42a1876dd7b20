// Running programs: the runner's first mode, and the batch that the class report builds on.
#include <sys/stat.h>

#include <functional>
#include <ostream>

#include "runner/Modes.h"

namespace tarvo {

namespace {

// Where a program's picture goes: the named file for one program, a file named after the
// program in the named folder for several.
std::string PicturePath(const std::string& target, bool labelled, const std::string& program, const char* extension) {
    if (!labelled) return target;
    std::string name = program.substr(program.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    mkdir(target.c_str(), 0777);
    return target + "/" + name + extension;
}

}  // namespace

Refusal Batch::CheckDrawing() {
    if (!Drawn()) return std::nullopt;
    if (!drawing_.Exists()) return std::string("this build draws no pictures");
    drawing_.Prepare();
    return std::nullopt;
}

Refusal Batch::LoadPrograms() {
    if (Refusal refusal = tarvo::LoadPrograms(o_.programs, programs_)) return refusal;
    if (!o_.compareTo) return std::nullopt;
    reference_.emplace();
    return LoadProgram(*o_.compareTo, *reference_);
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
    referenceRun_ = RunProgram(*reference_, o_, texts_, {false, false, collector_ != nullptr}, context_.out);
    return collector_ ? Draw(*referenceRun_, true) : std::nullopt;
}

Refusal Batch::RunOne(const Program& program) {
    const bool labelled = programs_.size() > 1 || reference_;
    RunReport run = RunProgram(program, o_, texts_, {o_.trace, labelled, Drawn()}, context_.out);
    if (referenceRun_) run.comparison = run.Against(*referenceRun_);
    allGood_ = allGood_ && run.finished && (!run.comparison || run.comparison->All());
    if (o_.json) WriteJson(context_.out, run, labelled);
    else WriteSummary(context_.out, run);
    return Drawn() ? Draw(std::move(run), false) : std::nullopt;
}

// The next program runs while the helper draws: a few pictures are kept in flight.
Refusal Batch::Draw(RunReport run, bool reference) {
    constexpr std::size_t kInFlight = 4;
    const bool png = reference || !o_.png.empty() || collector_, svg = !reference && !o_.svg.empty();
    if (Refusal refusal = drawing_.Ask(run, png, svg)) return refusal;
    asked_.push_back({std::move(run), reference});
    return asked_.size() < kInFlight ? std::nullopt : TakePicture();
}

Refusal Batch::TakePicture() {
    PictureBytes picture;
    if (Refusal refusal = drawing_.Take(picture)) return refusal;
    const Asked drawn = std::move(asked_.front());
    asked_.pop_front();
    if (drawn.reference) {
        collector_->TakeReference(drawn.run, picture, writers_);
        return std::nullopt;
    }
    SavePictures(drawn.run, picture);
    if (collector_) collector_->Take(drawn.run, picture, writers_);
    return WriteFailures(false);
}

void Batch::SavePictures(const RunReport& run, const PictureBytes& picture) {
    const bool labelled = programs_.size() > 1 || reference_;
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
                                               [&] { return batch.LoadPrograms(); }, [&] { return batch.RunAll(); }};
    for (const auto& phase : phases)
        if (Refusal refusal = phase()) return Refuse(context, *refusal);
    return batch.AllGood() ? 0 : 1;
}

}  // namespace tarvo
