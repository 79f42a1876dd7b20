#include "runner/Runner.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <sys/stat.h>

#include "editor/ProgramText.h"
#include "language/RunControl.h"
#include "localisation/Language.h"
#include "runner/Report.h"

namespace tarvo {

namespace {

const char* const kUsage =
    "usage: tarvo-run [--language FILE] [--start X,Y,H] [--max-pauses N] [--timeout SECONDS]\n"
    "                 [--json] [--png FILE] [--svg FILE] PROGRAM";

struct Options {
    std::optional<std::string> language;
    int startX = 0, startY = 0, startHeading = 0;
    unsigned long maxPauses = 0;  // 0: no limit
    double timeoutSeconds = 0;    // 0: no limit
    bool json = false;
    std::string png, svg;
    std::vector<std::string> programs;
};

struct UsageError {
    std::string text;
};

bool ParseWhole(const std::string& text, long min, long max, long& value) {
    if (text.empty() || text.size() > 10) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    value = std::stol(text);
    return value >= min && value <= max;
}

void ParseStart(const std::string& text, Options& o) {
    long v[3];
    std::size_t from = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = i < 2 ? text.find(',', from) : text.size();
        if (comma == std::string::npos) throw UsageError{"--start wants X,Y,H, got '" + text + "'"};
        const long limits[3] = {FieldColumns - 1, FieldRows - 1, 3};
        if (!ParseWhole(text.substr(from, comma - from), 0, limits[i], v[i]))
            throw UsageError{"--start wants X 0..17, Y 0..21 and H 0..3, got '" + text + "'"};
        from = comma + 1;
    }
    o.startX = static_cast<int>(v[0]);
    o.startY = static_cast<int>(v[1]);
    o.startHeading = static_cast<int>(v[2]);
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError{a + " needs a value"};
            return args[++i];
        };
        if (a == "--json") o.json = true;
        else if (a == "--language") o.language = value();
        else if (a == "--start") ParseStart(value(), o);
        else if (a == "--png") o.png = value();
        else if (a == "--svg") o.svg = value();
        else if (a == "--max-pauses") {
            long n = 0;
            if (!ParseWhole(value(), 1, 2000000000L, n)) throw UsageError{"--max-pauses wants a whole number from 1"};
            o.maxPauses = static_cast<unsigned long>(n);
        } else if (a == "--timeout") {
            const std::string& t = value();
            char* end = nullptr;
            o.timeoutSeconds = std::strtod(t.c_str(), &end);
            if (t.empty() || *end != '\0' || !(o.timeoutSeconds > 0) || o.timeoutSeconds > 1e9)
                throw UsageError{"--timeout wants a number of seconds above 0"};
        } else if (a.size() > 1 && a[0] == '-') throw UsageError{"unknown option " + a};
        else o.programs.push_back(a);
    }
    if (o.programs.size() != 1) throw UsageError{"give exactly one PROGRAM file"};
    return o;
}

// Reads a whole file; refuses folders and anything that cannot be read to the end.
bool ReadFileBytes(const std::string& path, std::string& bytes, std::string& error) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        error = "cannot open " + path;
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        error = path + " is a folder, not a file";
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, n);
    if (std::ferror(file.get())) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

// Counts pauses instead of sleeping them; plays the part of the Stop button when asked to.
class RunnerHost : public InterpreterHost {
public:
    RunnerHost(Session& session, const std::vector<std::string>& lines, const Options& o)
        : session_(session), lines_(lines), maxPauses_(o.maxPauses) {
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

    unsigned long Pauses() const { return pauses_; }

private:
    void CheckTime() {
        if (deadline_ && std::chrono::steady_clock::now() >= *deadline_) Stop(session_);
    }

    Session& session_;
    const std::vector<std::string>& lines_;
    unsigned long maxPauses_;
    unsigned long pauses_ = 0;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
};

bool LoadLanguage(const Options& o, const std::string& appFolder, Session& session, std::ostream& err) {
    LanguageTexts texts;
    if (o.language) {
        std::string bytes, error;
        if (!ReadFileBytes(*o.language, bytes, error)) {
            err << "tarvo-run: " << error << "\n";
            return false;
        }
        texts = ReadLanguageFile(*o.language);
    } else {
        texts = ReadLanguage(appFolder, 0);
    }
    ApplyToSession(session, texts);
    return true;
}

bool SavePictures(const Options& o, FieldPicture* picture, std::ostream& err) {
    std::string error;
    if (!o.png.empty() && !picture->SavePng(o.png, error)) {
        err << "tarvo-run: " << error << "\n";
        return false;
    }
    if (!o.svg.empty() && !picture->SaveSvg(o.svg, error)) {
        err << "tarvo-run: " << error << "\n";
        return false;
    }
    return true;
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
               std::ostream& err, FieldPictureFactory pictures) {
    Options o;
    try {
        o = ParseOptions(args);
    } catch (const UsageError& e) {
        err << "tarvo-run: " << e.text << "\n" << kUsage << "\n";
        return 2;
    }
    if ((!o.png.empty() || !o.svg.empty()) && !pictures) {
        err << "tarvo-run: this build draws no pictures (--png, --svg)\n";
        return 2;
    }
    Session session;
    if (!LoadLanguage(o, appFolder, session, err)) return 2;

    std::string bytes, error;
    if (!ReadFileBytes(o.programs[0], bytes, error)) {
        err << "tarvo-run: " << error << "\n";
        return 2;
    }
    const std::vector<std::string> lines = SplitProgramText(bytes);

    std::unique_ptr<FieldPicture> picture(pictures && (!o.png.empty() || !o.svg.empty()) ? pictures() : nullptr);
    if (picture) {
        session.field.AttachView(&picture->View());
        session.field.ResetField();
    }
    session.field.PlaceWalker(o.startX, o.startY, o.startHeading);
    if (picture) {
        picture->View().ShowSpritePicture("IMG" + std::to_string(o.startHeading));
        picture->View().PlaceSprite(o.startX, o.startY, o.startHeading);
    }

    RunnerHost host(session, lines, o);
    const RunResult result = Execute(session, host, lines);

    RunReport report{OutcomeName(result.outcome), OutcomeMessage(result, session.messages), session.field,
                     host.Pauses(), result.crashes, o.programs[0]};
    if (o.json) WriteJson(out, report, false);
    else WriteSummary(out, report);
    if (picture && !SavePictures(o, picture.get(), err)) return 2;
    return result.outcome == Outcome::Finished ? 0 : 1;
}

}  // namespace tarvo
