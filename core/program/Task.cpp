/*
 * Reads and writes task files. ReadTaskText works in two passes. First, Reader::ScanLines walks
 * the raw lines to note each key's section, spelling and line number, and to report layout
 * problems. Then the IniFile supplies the value of each noted key, and ReadTaskKey, ReadPath or
 * the [Program] branch turn that value into parts of a Task. Every problem is collected as a
 * sentence, and a task is handed out only when none arose. WriteTaskText goes the other way:
 * TargetPaths turns the segment set back into paths, and leading blanks are marked with "|" so
 * they survive a re-read.
 */
#include "core/program/Task.h"

#include <algorithm>
#include <map>

#include "core/io/WholeFile.h"
#include "core/localisation/IniFile.h"

namespace tarvo {

namespace {

const char* const kTaskSection = "Task";
const char* const kTargetSection = "Target";
const char* const kProgramSection = "Program";

// The headings as a task file writes them, in heading order, and the way one point forward goes.
const char kHeadingLetters[4] = {'E', 'N', 'W', 'S'};
// Headings are indexed E=0, N=1, W=2, S=3. North moves y by -1, so y grows southward: from 3,3
// heading N leads to 3,2.
const int kForwardX[4] = {1, 0, -1, 0};
const int kForwardY[4] = {0, -1, 0, 1};

// A value that begins with a blank (or with "|") is written after a "|", which the reader
// takes away: the INI layer drops the blanks around a value, and a program keeps its indent.
const char kKeepBlanks = '|';

// Only ASCII A to Z are changed, so bytes of a code page's own letters pass through untouched.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Only spaces and tabs are removed; a string of nothing but blanks gives "".
std::string Trim(const std::string& s) {
    const std::size_t from = s.find_first_not_of(" \t");
    if (from == std::string::npos) return "";
    return s.substr(from, s.find_last_not_of(" \t") - from + 1);
}

// Accepts plain digits only, so "+5", "-1" and " 5" are refused. The limit of 9 digits keeps the
// value at most 999999999, which fits even a 32-bit long. "012" gives 12.
std::optional<long> Whole(const std::string& text, long min, long max) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < min || value > max) return std::nullopt;
    return value;
}

// Takes a single letter of either case and gives its index in kHeadingLetters, so "s" gives 3.
// "SE" or "" give none.
std::optional<int> HeadingOf(const std::string& text) {
    if (text.size() != 1) return std::nullopt;
    for (int h = 0; h < 4; ++h)
        if (text[0] == kHeadingLetters[h] || text[0] == kHeadingLetters[h] - 'A' + 'a') return h;
    return std::nullopt;
}

// Every part is trimmed, and empty parts are kept: "1,,2" gives three parts, the middle one "". An
// empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(by, from);
        parts.push_back(Trim(text.substr(from, at == std::string::npos ? std::string::npos : at - from)));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

// "X,Y" or, with a heading, "X,Y,H".
bool ParsePlace(const std::string& text, bool withHeading, bool headingOptional, int& x, int& y,
                std::optional<int>& heading) {
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() != 2 && parts.size() != 3) return false;
    // A required heading needs three parts, and a place without a heading must have exactly two.
    if (parts.size() == 2 && withHeading && !headingOptional) return false;
    if (parts.size() == 3 && !withHeading) return false;
    // Any part that is not plain digits, or that lies outside the field, fails the whole place;
    // "3, 4" still passes because Split trims each part.
    const auto px = Whole(parts[0], 0, FieldColumns - 1), py = Whole(parts[1], 0, FieldRows - 1);
    if (!px || !py) return false;
    x = static_cast<int>(*px);
    y = static_cast<int>(*py);
    // Cleared here so that a two-part place leaves no heading behind from earlier: an End of "3,4"
    // keeps its heading as none.
    heading.reset();
    // A third part must be a heading letter, so "3,4,Q" fails.
    if (parts.size() == 3 && !(heading = HeadingOf(parts[2]))) return false;
    return true;
}

// Where each key stands in the file: the INI layer gives the values, this scan the lines, so
// that a problem can name both.
struct KeyLine {
    // The section is the one in force when the key was met.
    std::string section, key;  // as the file spells them
    // Counted from 1, with every break counting once, blank and comment lines included.
    int line;
};

struct Reader {
    // Refers to the problems of the TaskReading being filled, so reports land straight in the
    // result.
    std::vector<std::string>& problems;
    std::vector<KeyLine> keys;

    void Problem(int line, const std::string& key, const std::string& what) {
        problems.push_back("line " + std::to_string(line) + ", " + key + ": " + what);
    }

    void ScanLines(const std::string& bytes) {
        std::string section;
        // Starts true so that a key before any heading is not dropped as belonging to an unknown
        // section, and is reported as coming before the first [section].
        bool sectionKnown = true;
        std::map<std::string, int> seen;  // lower-case section and key: first line
        int number = 0;
        for (std::size_t from = 0; from < bytes.size();) {
            std::size_t end = bytes.find_first_of("\r\n", from);
            if (end == std::string::npos) end = bytes.size();
            const std::string line = Trim(bytes.substr(from, end - from));
            // CR LF steps over two bytes and a lone CR or LF over one. On the last line end equals
            // the size, the comparison fails, and from passes the end, which stops the loop; a
            // trailing break starts no extra line.
            from = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
            ++number;
            // Blank and comment lines are skipped but still counted, so later line numbers match
            // an editor's.
            if (line.empty() || line[0] == ';' || line[0] == '#') continue;
            if (line[0] == '[') {
                const std::size_t close = line.find(']');
                // Without a "]", the rest of the line is taken as the section name.
                section = Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
                const std::string lower = Lower(section);
                sectionKnown = lower == Lower(kTaskSection) || lower == Lower(kTargetSection) ||
                               lower == Lower(kProgramSection);
                if (!sectionKnown)
                    problems.push_back("line " + std::to_string(number) + ": a task file has no section [" + section +
                                       "]; its sections are [Task], [Target] and [Program]");
                continue;
            }
            const std::size_t equals = line.find('=');
            if (equals == std::string::npos) {
                problems.push_back("line " + std::to_string(number) + ": neither a [section], a key=value nor a ; comment");
                continue;
            }
            const std::string key = Trim(line.substr(0, equals));
            // Keys under an unknown section are dropped quietly, because its heading was already
            // reported.
            if (!sectionKnown) continue;
            if (section.empty()) {
                problems.push_back("line " + std::to_string(number) + ", " + key + ": a key before the first [section]");
                continue;
            }
            // Section and key are joined in lower case with a newline, which no scanned line can
            // contain. So "Title" under [task] and "TITLE" under [Task] collide. Only the first
            // occurrence enters keys; every repeat is reported.
            const auto [first, fresh] = seen.emplace(Lower(section) + "\n" + Lower(key), number);
            if (!fresh) Problem(number, key, "given twice (first on line " + std::to_string(first->second) + ")");
            else keys.push_back({section, key, number});
        }
    }

    // Matches section and key regardless of case, gives the first match, and gives nullptr when
    // the key is absent.
    const KeyLine* Find(const char* section, const char* key) const {
        for (const KeyLine& k : keys)
            if (Lower(k.section) == Lower(section) && Lower(k.key) == Lower(key)) return &k;
        return nullptr;
    }
};

// The number after a numbered key's stem ("Text12" gives 12); none for another key.
std::optional<long> NumberAfter(const std::string& key, const char* stem) {
    // The stem is compared regardless of case. The suffix must be digits from 1 to MaxTaskLines,
    // so "Text", "Text0" and "Text1001" give none, while "text007" gives 7.
    const std::string s = Lower(stem);
    if (Lower(key.substr(0, s.size())) != s) return std::nullopt;
    return Whole(key.substr(s.size()), 1, MaxTaskLines);
}

std::string KeptBlanks(const std::string& value) {
    // Only one "|" is removed, so "||x" reads back as "|x".
    return !value.empty() && value[0] == kKeepBlanks ? value.substr(1) : value;
}

// Adds the lines of one path of the target: a point, then moves ("E3", "S" for one) and any
// further point where the pen is lifted and set down again.
void ReadPath(Reader& r, const KeyLine& k, const std::string& value, SegmentSet& target) {
    // Runs of blanks give empty parts, which are dropped here.
    std::vector<std::string> tokens;
    for (const std::string& t : Split(value, ' '))
        if (!t.empty()) tokens.push_back(t);
    // A negative x means no point has been given yet.
    int x = -1, y = -1;
    for (const std::string& token : tokens) {
        std::optional<int> unused;
        // A point moves the pen without drawing, so "0,0 E2 5,5 S" draws two separate strokes.
        if (token.find(',') != std::string::npos) {
            if (!ParsePlace(token, false, false, x, y, unused))
                return r.Problem(k.line, k.key, "'" + token + "' is no point X,Y with X 0..17 and Y 0..21");
            continue;
        }
        const std::optional<int> heading = HeadingOf(token.substr(0, 1));
        // A bare letter means one line; otherwise the digits must be 1 to 99, so "E0" and "E100"
        // are refused.
        const std::optional<long> count = token.size() == 1 ? std::optional<long>(1) : Whole(token.substr(1), 1, 99);
        if (!heading || !count)
            return r.Problem(k.line, k.key, "'" + token + "' is neither a point X,Y nor a move such as E3 (E, N, W or S and how many lines)");
        if (x < 0) return r.Problem(k.line, k.key, "a path begins with its first point X,Y");
        // Each step adds one unit segment: "2,2 E2 S" adds 2,2–3,2, then 3,2–4,2, then 4,2–4,3,
        // ending at 4,3.
        for (long i = 0; i < *count; ++i) {
            const int nx = x + kForwardX[*heading], ny = y + kForwardY[*heading];
            if (!target.Add(x, y, nx, ny))
                return r.Problem(k.line, k.key,
                                 "'" + token + "' from " + std::to_string(x) + "," + std::to_string(y) + " leaves the field");
            x = nx;
            y = ny;
        }
    }
    // Reached with x still negative only when no token was given at all.
    if (x < 0) r.Problem(k.line, k.key, "an empty path");
}

void ReadTaskKey(Reader& r, const KeyLine& k, const std::string& value, Task& task, std::map<long, std::string>& text) {
    // Keys are matched in lower case, while problems quote the key as the file spells it.
    const std::string key = Lower(k.key);
    std::optional<int> heading;
    if (key == "language") {
        task.language = value;
    } else if (key == "kind") {
        if (Lower(value) == "draw") task.kind = TaskKind::Draw;
        else if (Lower(value) == "predict") task.kind = TaskKind::Predict;
        else r.Problem(k.line, k.key, "wants draw or predict, got '" + value + "'");
    } else if (key == "title") {
        task.title = value;
    } else if (key == "start") {
        int x = 0, y = 0;
        // Start demands a heading, because a walker cannot begin without one.
        if (!ParsePlace(value, true, false, x, y, heading))
            return r.Problem(k.line, k.key, "wants X,Y,H with X 0..17, Y 0..21 and H one of E, N, W, S; got '" + value + "'");
        task.start.X = static_cast<std::uint8_t>(x);
        task.start.Y = static_cast<std::uint8_t>(y);
        task.start.Heading = static_cast<std::uint8_t>(*heading);
    } else if (key == "end") {
        TaskEnd end;
        // For End the heading may be left out, and it then stays none.
        if (!ParsePlace(value, true, true, end.x, end.y, end.heading))
            return r.Problem(k.line, k.key, "wants X,Y or X,Y,H with X 0..17, Y 0..21 and H one of E, N, W, S; got '" + value + "'");
        task.end = end;
    } else if (key == "maxlines") {
        const auto n = Whole(value, 1, 100000);
        if (!n) return r.Problem(k.line, k.key, "wants a whole number from 1 to 100000, got '" + value + "'");
        task.maxLines = static_cast<int>(*n);
    } else if (key == "maxcommands") {
        const auto n = Whole(value, 1, 1000000000);
        if (!n) return r.Problem(k.line, k.key, "wants a whole number from 1 to 1000000000, got '" + value + "'");
        task.maxCommands = static_cast<std::uint64_t>(*n);
    } else if (const auto n = NumberAfter(k.key, "Text")) {
        text[*n] = KeptBlanks(value);
    } else {
        r.Problem(k.line, k.key,
                  "no key of [Task]; its keys are Language, Kind, Title, Text1 to Text" + std::to_string(MaxTaskLines) +
                      ", Start, End, MaxLines and MaxCommands");
    }
}

template <class Map>
std::vector<std::string> InOrder(const Map& numbered) {
    std::vector<std::string> out;
    for (const auto& [n, line] : numbered) out.push_back(line);
    return out;
}

}  // namespace

// Parses a task file's bytes into a Task, or a list of problems naming line and key.
TaskReading ReadTaskText(const std::string& bytes) {
    TaskReading reading;
    Reader r{reading.problems, {}};
    r.ScanLines(bytes);
    // The INI layer reads the same bytes. It supplies only the values, which are looked up by the
    // section and key spellings that ScanLines recorded.
    const IniFile ini(IniFile::FromText{}, bytes);
    Task task;
    std::map<long, std::string> text, program;
    bool hasTask = false;
    // Only keys of [Task], [Target] and [Program] were recorded, each once, so the last branch
    // below handles [Program].
    for (const KeyLine& k : r.keys) {
        const std::string value = ini.ReadString(k.section, k.key);
        const std::string section = Lower(k.section);
        if (section == Lower(kTaskSection)) {
            hasTask = true;
            ReadTaskKey(r, k, value, task, text);
        } else if (section == Lower(kTargetSection)) {
            if (NumberAfter(k.key, "Path")) ReadPath(r, k, value, task.target);
            else r.Problem(k.line, k.key, "no key of [Target]; its keys are Path1 to Path" + std::to_string(MaxTaskLines));
        } else if (const auto n = NumberAfter(k.key, "Line")) {
            program[*n] = KeptBlanks(value);
        } else {
            r.Problem(k.line, k.key, "no key of [Program]; its keys are Line1 to Line" + std::to_string(MaxTaskLines));
        }
    }
    task.text = InOrder(text);
    task.program = InOrder(program);
    // A file without any [Task] key gets only this report, not the Title check as well.
    if (!hasTask) reading.problems.push_back("no [Task] section: this is no task file");
    else if (!r.Find(kTaskSection, "Title")) reading.problems.push_back("[Task] has no Title");
    if (hasTask && task.kind == TaskKind::Predict && task.program.empty())
        reading.problems.push_back("a predict task needs its program: [Program] with Line1, Line2, ...");
    // A draw task needs at least a target or an End; with neither, any run would count as solved.
    if (hasTask && task.kind == TaskKind::Draw && task.target.Empty() && !task.end)
        reading.problems.push_back("the task asks for nothing: give [Target] paths, an End, or both");
    // A task is given only when no problem at all was found, including problems that ScanLines
    // reported.
    if (reading.problems.empty()) reading.task = std::move(task);
    return reading;
}

TaskReading ReadTaskFile(const std::string& path) {
    const FileContents file = ReadWholeFile(path, MaxTaskFileSize);
    if (file.Ok()) return ReadTaskText(file.bytes);
    TaskReading reading;
    // Gives one sentence: an over-large file names the limit in KiB, and any other failure only
    // names the path.
    reading.problems.push_back(file.status == ReadStatus::TooLarge
                                   ? path + " is larger than a task file can be (" + std::to_string(MaxTaskFileSize / 1024) + " KiB)"
                                   : "cannot read the task file " + path);
    return reading;
}

// Works on a copy and removes each segment as it is written, so that every segment appears in
// exactly one path. Each path is a greedy walk, and the outer loop starts new paths until nothing
// is left.
std::vector<std::string> TargetPaths(const SegmentSet& target) {
    SegmentSet left = target;
    const auto has = [&](int x, int y, int h) {
        const int nx = x + kForwardX[h], ny = y + kForwardY[h];
        if (nx < 0 || ny < 0 || nx >= FieldColumns || ny >= FieldRows) return false;
        // A segment is keyed by its lower x and lower y and by whether it is vertical, so the same
        // line is found whichever end the walk comes from.
        return left.Has({std::uint8_t(std::min(x, nx)), std::uint8_t(std::min(y, ny)), x == nx});
    };
    const auto degree = [&](int x, int y) {
        int n = 0;
        for (int h = 0; h < 4; ++h) n += has(x, y, h);
        return n;
    };
    std::vector<std::string> paths;
    while (!left.Empty()) {
        // A path that can be drawn in one go begins at a point with an odd number of lines.
        int sx = -1, sy = -1;
        // The scan goes row by row for the first point with an odd number of remaining lines. For
        // 0,0–2,0 and 2,0–2,1, that point is 0,0, one end of the stroke.
        for (int y = 0; y < FieldRows && sx < 0; ++y)
            for (int x = 0; x < FieldColumns && sx < 0; ++x)
                if (degree(x, y) % 2 == 1) sx = x, sy = y;
        // When every point has an even count, as for a closed loop, the walk starts at the first
        // segment listed.
        if (sx < 0) {
            const Segment first = left.List().front();
            sx = first.x;
            sy = first.y;
        }
        std::string path = std::to_string(sx) + "," + std::to_string(sy);
        int x = sx, y = sy, h = 0, run = 0, runHeading = -1;
        for (;;) {
            // Straight on where possible, else the first way open: East, South, West, North.
            if (runHeading < 0 || !has(x, y, h)) {
                h = -1;
                for (int way : {0, 3, 2, 1})
                    if (has(x, y, way)) {
                        h = way;
                        break;
                    }
            }
            // A finished run is written on a turn or at the end, with a count only above one. The
            // example above walks E, E, then S, giving "0,0 E2 S".
            if (h != runHeading && run > 0) path += std::string(" ") + kHeadingLetters[runHeading] + (run > 1 ? std::to_string(run) : "");
            if (h < 0) break;
            if (h != runHeading) run = 0;
            runHeading = h;
            const int nx = x + kForwardX[h], ny = y + kForwardY[h];
            SegmentSet one;
            one.Add(x, y, nx, ny);
            // The removal is what ends the walk: it stops at a point with no lines left.
            left = left.Without(one);
            x = nx;
            y = ny;
            ++run;
        }
        paths.push_back(path);
    }
    return paths;
}

// Writes the text a task file holds; ReadTaskText reads it back as the same task.
std::string WriteTaskText(const Task& task) {
    std::string out;
    // CR and LF are taken out of every value, so a value can never spill onto a line of its own.
    const auto line = [&](const std::string& text) {
        std::string clean;
        for (char c : text)
            if (c != '\r' && c != '\n') clean += c;
        out += clean + "\r\n";
    };
    const auto kept = [](const std::string& value) {
        // Values that begin with a blank or "|" get a "|" in front, which KeptBlanks removes
        // again: " x" is written "| x" and reads back as " x".
        return !value.empty() && (value[0] == ' ' || value[0] == '\t' || value[0] == kKeepBlanks) ? kKeepBlanks + value
                                                                                                   : value;
    };
    const auto place = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y); };
    line("; A Tarvo task");
    line("[Task]");
    if (!task.language.empty()) line("Language=" + task.language);
    line(std::string("Kind=") + (task.kind == TaskKind::Draw ? "draw" : "predict"));
    line("Title=" + task.title);
    // Texts are numbered afresh from 1, so gaps in the numbering of the file read before
    // disappear.
    for (std::size_t i = 0; i < task.text.size(); ++i) line("Text" + std::to_string(i + 1) + "=" + kept(task.text[i]));
    // The "& 3" keeps the heading index inside the four letters.
    line("Start=" + place(task.start.X, task.start.Y) + "," + kHeadingLetters[task.start.Heading & 3]);
    if (task.end)
        line("End=" + place(task.end->x, task.end->y) +
             (task.end->heading ? std::string(",") + kHeadingLetters[*task.end->heading & 3] : ""));
    if (task.maxLines) line("MaxLines=" + std::to_string(*task.maxLines));
    if (task.maxCommands) line("MaxCommands=" + std::to_string(*task.maxCommands));
    // An empty target gives no paths, so no [Target] section is written.
    const std::vector<std::string> paths = TargetPaths(task.target);
    if (!paths.empty()) {
        line("");
        line("[Target]");
        for (std::size_t i = 0; i < paths.size(); ++i) line("Path" + std::to_string(i + 1) + "=" + paths[i]);
    }
    if (!task.program.empty()) {
        line("");
        line("[Program]");
        for (std::size_t i = 0; i < task.program.size(); ++i) line("Line" + std::to_string(i + 1) + "=" + kept(task.program[i]));
    }
    return out;
}

int CountProgramLines(const std::vector<std::string>& lines) {
    // Each line is trimmed before the test, so an indented "  // note" is not counted, and neither
    // is a line of blanks.
    int n = 0;
    for (const std::string& l : lines) {
        const std::string t = Trim(l);
        if (!t.empty() && t.compare(0, 2, "//") != 0) ++n;
    }
    return n;
}

}  // namespace tarvo
