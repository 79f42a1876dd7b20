// The class report: every program run as in the first mode, and a page and a table of the
// whole class, the programs to look at first at the top, with a thumbnail of each drawing.
#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include "runner/ClassReport.h"
#include "runner/Modes.h"

namespace tarvo {

namespace {

class ClassReportPages : public RunCollector {
public:
    explicit ClassReportPages(const std::string& folder) : folder_(folder) {}

    Refusal MakeFolders() const {
        for (const std::string& folder : {folder_, folder_ + "/pictures"})
            if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return "cannot make the folder " + folder;
        return std::nullopt;
    }

    void TakeReference(const RunReport& run, const PictureBytes& picture, FileWriters& writers) override {
        heading_ = {run.file, "pictures/reference.png"};
        writers.Write(folder_ + "/" + heading_.referencePicture, picture.png);
    }

    // Each program's drawing is named after its place on the command line: pupils' file
    // names are outside input, and two folders may hold programs of the same name.
    void Take(const RunReport& run, const PictureBytes& picture, FileWriters& writers) override {
        ClassReportRow row{run.file, run.outcome, run.message, run.walker.X, run.walker.Y, run.walker.Heading,
                           run.pauses, std::nullopt, "pictures/" + std::to_string(rows_.size() + 1) + ".png"};
        if (run.comparison) row.matches = run.comparison->All();
        if (run.picture) writers.Write(folder_ + "/" + row.picture, picture.png);
        else row.picture.clear();
        rows_.push_back(std::move(row));
    }

    std::vector<std::string> Targets(std::size_t programs) const override {
        std::vector<std::string> targets = {folder_ + "/index.html", folder_ + "/results.csv",
                                            folder_ + "/pictures/reference.png"};
        for (std::size_t i = 1; i <= programs; ++i) targets.push_back(folder_ + "/pictures/" + std::to_string(i) + ".png");
        return targets;
    }

    Refusal Write() const {
        const std::vector<ClassReportRow> rows = ReportOrder(rows_);
        const std::pair<std::string, std::string> files[] = {{"index.html", ClassReportHtml(rows, heading_)},
                                                             {"results.csv", ClassReportCsv(rows)}};
        for (const auto& [name, bytes] : files)
            if (Refusal refusal = WriteWhole(folder_ + "/" + name, bytes)) return refusal;
        return std::nullopt;
    }

private:
    std::string folder_;
    std::vector<ClassReportRow> rows_;
    ClassReportHeading heading_;
};

}  // namespace

int ClassReportMode(const RunnerOptions& o, const RunnerContext& context) {
    ClassReportPages pages(o.report);
    Batch batch(o, context, &pages);
    const std::function<Refusal()> phases[] = {
        [&] { return batch.CheckDrawing(); }, [&] { return batch.LoadLanguage(); }, [&] { return pages.MakeFolders(); },
        [&] { return batch.LoadPrograms(); }, [&] { return batch.CheckTargets(); }, [&] { return batch.RunAll(); },
        [&] { return pages.Write(); }};
    for (const auto& phase : phases)
        if (Refusal refusal = phase()) return Refuse(context, *refusal);
    return batch.SomeUnread() ? 2 : batch.AllGood() ? 0 : 1;
}

}  // namespace tarvo
