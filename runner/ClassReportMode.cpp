// The class report: every program run as in the first mode, and a page and a table of the
// whole class, the programs to look at first at the top, with a thumbnail of each drawing.
#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include "core/localisation/IniFile.h"
#include "runner/ClassReport.h"
#include "runner/Modes.h"
#include "runner/TaskReport.h"

namespace tarvo {

namespace {

class ClassReportPages : public RunCollector {
public:
    ClassReportPages(const RunnerOptions& o, const std::string& appFolder) : folder_(o.report) {
        heading_.maxCommands = o.maxPauses;
        heading_.timeoutSeconds = o.timeoutSeconds;
        languagePath_ = o.language ? *o.language : FindLanguageFile(appFolder, 0).path;
    }

    Refusal MakeFolders() const {
        for (const std::string& folder : {folder_, folder_ + "/pictures"})
            if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return "cannot make the folder " + folder;
        return std::nullopt;
    }

    // The page speaks the language the programs are run in.
    void TakeLanguage(const LanguageTexts& texts) {
        heading_.texts = texts;
        heading_.locale = IniReadString(languagePath_, "General", "Locale");
    }

    // With a task, each row shows its verdict, and the target beside the drawing.
    void TakeTask(const Task& task, const std::string& path) {
        heading_.task = path;
        heading_.target = task.target;
        target_ = &heading_.target;
    }

    void TakeReference(const RunReport& run, const PictureBytes& picture, FileWriters& writers) override {
        heading_.reference = run.file;
        heading_.referencePicture = "pictures/reference.png";
        reference_ = run;
        writers.Write(folder_ + "/" + heading_.referencePicture, picture.png);
    }

    // Each program's drawing is named after its place on the command line and its file name's
    // stem: the place keeps two folders' programs of the same name apart.
    void Take(const RunReport& run, const PictureBytes& picture, FileWriters& writers) override {
        ClassReportRow row = RowOf(run);
        if (run.picture) {
            row.picture = ThumbnailName(rows_.size() + 1, run.file);
            row.crop = DrawingCrop(run, reference_ ? &*reference_ : nullptr, target_);
            writers.Write(folder_ + "/" + row.picture, picture.png);
        }
        rows_.push_back(std::move(row));
    }

    std::vector<std::string> Targets(const std::vector<std::string>& programs) const override {
        std::vector<std::string> targets = {folder_ + "/index.html", folder_ + "/results.csv",
                                            folder_ + "/pictures/reference.png"};
        for (std::size_t i = 0; i < programs.size(); ++i)
            targets.push_back(folder_ + "/" + ThumbnailName(i + 1, programs[i]));
        return targets;
    }

    Refusal Write() const {
        const std::vector<ClassReportRow> rows = ReportOrder(rows_);
        const std::pair<std::string, std::string> files[] = {{"index.html", ClassReportHtml(rows, heading_)},
                                                             {"results.csv", ClassReportCsv(rows, heading_)}};
        for (const auto& [name, bytes] : files)
            if (Refusal refusal = WriteWhole(folder_ + "/" + name, bytes)) return refusal;
        return std::nullopt;
    }

private:
    std::string folder_;
    std::string languagePath_;
    std::vector<ClassReportRow> rows_;
    ClassReportHeading heading_;
    std::optional<RunReport> reference_;
    const SegmentSet* target_ = nullptr;
};

}  // namespace

int ClassReportMode(const RunnerOptions& given, const RunnerContext& context) {
    // A task settles the start, the language and the command limit, as --task alone does.
    Task task;
    RunnerOptions o = given;
    if (given.task)
        if (Refusal refusal = LoadTask(given, context.appFolder, task, o)) return Refuse(context, *refusal);
    ClassReportPages pages(o, context.appFolder);
    Batch batch(o, context, &pages);
    if (o.task) {
        pages.TakeTask(task, *o.task);
        batch.CheckAgainst(task);
    }
    const std::function<Refusal()> phases[] = {
        [&] { return batch.CheckDrawing(); }, [&] { return batch.LoadLanguage(); },
        [&] {
            pages.TakeLanguage(batch.Texts());
            return pages.MakeFolders();
        },
        [&] { return batch.LoadPrograms(); }, [&] { return batch.CheckTargets(); }, [&] { return batch.RunAll(); },
        [&] { return pages.Write(); }};
    for (const auto& phase : phases)
        if (Refusal refusal = phase()) return Refuse(context, *refusal);
    return batch.SomeUnread() ? 2 : batch.AllGood() ? 0 : 1;
}

}  // namespace tarvo
