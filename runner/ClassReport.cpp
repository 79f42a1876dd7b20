/*
 * Turns run reports into a class report, both as an HTML page in the language's words and as a CSV
 * table in the default texts. RowOf copies a run into a row, ReportOrder moves the rows worth
 * looking at to the front, and DrawingCrop chooses the part of the composite picture that each
 * row's thumbnails show. ClassReportHtml and ClassReportCsv then write one line per row, in the
 * order given. Every thumbnail of a row, whether drawing, reference or difference, uses the row's
 * single crop and the same scale from ThumbScale, so the pictures line up side by side.
 */
#include "runner/ClassReport.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "core/field/FieldGeometry.h"
#include "core/localisation/FillIn.h"
#include "core/program/Markup.h"

namespace tarvo {

namespace {

namespace g = geometry;

// A pupil's program longer than this is cut on the page: a real one has a few dozen lines,
// and a class of megabyte files must not make a page nobody can open.
constexpr std::size_t kShownProgramLines = 500;
// The thumbnail's largest size on the page, and its largest enlargement of the picture.
constexpr double kThumbWidth = 192, kThumbHeight = 209, kMostEnlarged = 3;
// A crop is never narrower than this many cells, so that one short line is not blown up.
constexpr int kLeastCells = 5;

// A program to look at: one that does not match the reference (without one, that did not
// finish), or that does not solve the task.
bool Good(const ClassReportRow& row) {
    // A row with a comparison is good only when everything matched; without one, only when its
    // outcome is "finished". A task, when present, must also be solved.
    return (row.comparison ? row.comparison->All() : row.outcome == "finished") && (!row.task || row.task->Solved());
}

// The page's words: the language's optional text in UTF-8, each "%s" in turn replaced by the
// next value.
class Words {
public:
    // Only a reference to the texts is held, so the texts must outlive the Words object.
    explicit Words(const LanguageTexts& texts) : texts_(texts) {}
    // The key's text is turned from the language's code page into UTF-8 before the values go in,
    // so the values are never converted.
    std::string operator()(std::string_view key, std::initializer_list<std::string> values = {}) const {
        return FillIn(texts_.codePage->ToUtf8(texts_.Text(key)), values);
    }

private:
    const LanguageTexts& texts_;
};

// %g trims needless zeros: 2.5 gives "2.5" and 10 gives "10".
std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

// Why a program that was stopped by a limit was stopped, after "stopped: " on the page and in
// the table's message.
std::string NoEnd(const ClassReportRow& row, const ClassReportHeading& heading, const Words& words) {
    // Other ways of stopping give an empty reason, and callers then show the outcome alone.
    if (row.stoppedBy == StoppedBy::CommandLimit)
        return words("ReportNoEndCommands", {std::to_string(heading.maxCommands)});
    if (row.stoppedBy == StoppedBy::TimeLimit) return words("ReportNoEndSeconds", {Seconds(heading.timeoutSeconds)});
    return "";
}

// Known outcomes become the language's words, with the limit's reason added: "stopped" under the
// command limit gives the ReportStopped text, ": ", then the ReportNoEndCommands text with the
// limit filled in.
std::string OutcomeWords(const ClassReportRow& row, const ClassReportHeading& heading, const Words& words) {
    static const std::pair<const char*, const char*> kOutcomes[] = {
        {"finished", "ReportFinished"},   {"crashed", "ReportCrashed"},           {"stopped", "ReportStopped"},
        {"error", "ReportError"},         {"rejected", "ReportRejected"},         {"nesting-limit", "ReportNestingLimit"},
        {"unreadable", "ReportUnreadable"}};
    for (const auto& [outcome, key] : kOutcomes) {
        if (row.outcome != outcome) continue;
        const std::string why = NoEnd(row, heading, words);
        return why.empty() ? words(key) : words(key) + ": " + why;
    }
    // An unknown outcome is shown as its own raw text.
    return row.outcome;
}

std::string HeadingWord(int heading, const Words& words) {
    static const char* const kKeys[4] = {"ReportEast", "ReportNorth", "ReportWest", "ReportSouth"};
    // Masking with 3 keeps any heading value inside the four keys; 5 reads as North.
    return words(kKeys[heading & 3]);
}

std::string Px(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fpx", value);
    return text;
}

// A grid point's pixel in the composite picture.
int PixelX(int x) { return g::FieldLeft - g::CompositeLeft + g::GridSpacing * x; }
// Grid spacing times the point's index, offset by where the field sits within the composite
// picture.
int PixelY(int y) { return g::FieldTop - g::CompositeTop + g::GridSpacing * y; }

// The thumbnail's scale for a crop: the same for the drawing and the target beside it.
double ThumbScale(const PictureCrop& crop) {
    // The smallest of the three ratios wins. A crop 96 pixels square gives min(2, about 2.18, 3),
    // which is 2.
    return std::min({kThumbWidth / crop.width, kThumbHeight / crop.height, kMostEnlarged});
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The lines of a set as one SVG path: a move and a line for each.
std::string PathOf(const SegmentSet& segments) {
    std::string d;
    // Each segment starts at its grid point and runs one grid spacing, right ("h") or down ("v").
    for (const Segment& s : segments.List())
        d += "M" + std::to_string(PixelX(s.x)) + " " + std::to_string(PixelY(s.y)) + (s.vertical ? "v" : "h") +
             std::to_string(g::GridSpacing);
    return d;
}

// The crop of the picture shown in a box of the thumbnail's size; a click opens the whole field.
std::string Thumbnail(const std::string& picture, const PictureCrop& crop, const std::string& alt) {
    const double scale = ThumbScale(crop);
    const std::string src = EscapeMarkup(picture);
    // The link is a window the size of the scaled crop, with its overflow hidden by kStyle. The
    // whole composite image, scaled, sits inside it and is shifted by negative margins so the
    // crop's corner lands at the window's corner.
    return "<a class=\"thumb\" href=\"" + src + "\" style=\"width:" + Px(crop.width * scale) +
           ";height:" + Px(crop.height * scale) + "\"><img src=\"" + src + "\" alt=\"" + EscapeMarkup(alt) + "\"" +
           (scale >= 1 ? " class=\"enlarged\"" : "") + " style=\"width:" + Px(g::CompositeWidth * scale) +
           ";height:" + Px(g::CompositeHeight * scale) + ";margin-left:" + Px(-crop.left * scale) +
           ";margin-top:" + Px(-crop.top * scale) + "\"></a>";
}

std::string WhyCell(const ClassReportRow& row, const Words& words) {
    std::string cell;
    // Only a comparison that failed lists which of drawing, end point and heading differ, joined
    // by commas.
    if (row.comparison && !row.comparison->All()) {
        const Comparison& c = *row.comparison;
        std::string parts;
        for (const auto& [differs, key] : {std::pair{!c.sameTrail, "ReportDrawingDiffers"},
                                           std::pair{!c.samePosition, "ReportEndPointDiffers"},
                                           std::pair{!c.sameHeading, "ReportHeadingDiffers"}})
            if (differs) parts += (parts.empty() ? "" : ", ") + words(key);
        cell += "<div class=\"differs\">" + EscapeMarkup(words("ReportDiffers", {parts})) + "</div>";
    }
    // problemLine counts from 0, and the page shows it from 1.
    if (row.problemLine >= 0)
        cell += "<div class=\"line\">" + EscapeMarkup(words("ReportLine", {std::to_string(row.problemLine + 1)})) +
                " <code>" + EscapeMarkup(row.problemText) + "</code></div>";
    return cell;
}

std::string ProgramText(const ClassReportRow& row, const Words& words) {
    if (row.programLines.empty()) return "";
    std::string text;
    // At most 500 lines are shown; RowOf keeps one line more, so that the ellipsis below can tell
    // a longer program.
    for (std::size_t i = 0; i < row.programLines.size() && i < kShownProgramLines; ++i)
        text += EscapeMarkup(row.programLines[i]) + "\n";
    if (row.programLines.size() > kShownProgramLines) text += "...\n";
    return "<details><summary>" + EscapeMarkup(words("ReportText")) + "</summary><pre>" + text + "</pre></details>";
}

// Only letters, digits, "-" and "_" of a language's Locale reach the page ("ro", "de-AT").
std::string PageLanguage(const std::string& locale) {
    std::string lang;
    for (char c : locale)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_')
            lang += c == '_' ? '-' : c;
    // A locale with nothing usable falls back to "en".
    return lang.empty() ? "en" : lang;
}

const char* const kStyle =
    "body{font-family:sans-serif;margin:1em;color:#222}"
    "table{border-collapse:collapse}"
    "th,td{border:1px solid #aaa;padding:4px 8px;text-align:left;vertical-align:top}"
    "th{background:#eee}"
    "tr.differs td{background:#fde8e8}"
    "td.file{font-family:monospace;word-break:break-all;max-width:20em}"
    "td.why div+div{margin-top:4px}"
    "a.thumb{display:block;overflow:hidden;border:1px solid #ccc}"
    "a.thumb img{display:block;max-width:none}"
    "img.enlarged{image-rendering:pixelated}"
    "pre{margin:4px 0 0;max-height:30em;overflow:auto}"
    "svg.difference{display:block;border:1px solid #ccc;background:#fff}";

// A spreadsheet takes a cell that starts with one of these as a formula and runs it: a pupil's
// file named "=HYPERLINK(...)" must stay text, so such a cell gets a leading apostrophe.
bool ReadAsFormula(const std::string& text) { return !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos; }

std::string CsvField(std::string text) {
    // The apostrophe goes in before the quoting check, so a field such as "=A1,B1" is both defused
    // and quoted.
    if (ReadAsFormula(text)) text.insert(0, 1, '\'');
    // Fields without a comma, quote or line break go out bare.
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    // Inner quotes are doubled: He said "hi" becomes "He said ""hi""".
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// Grows the box to hold the pixels from left, top up to right, bottom (both left out).
void Cover(PictureCrop& box, bool& any, int left, int top, int right, int bottom) {
    // The first area sets the box as it is; later ones make the union.
    if (!any) {
        box = {left, top, right - left, bottom - top};
        any = true;
        return;
    }
    // Right and bottom are exclusive. A box at left 10 with width 5 covering 8 to 12 becomes left
    // 8, width 7, ending at 15.
    const int r = std::max(box.left + box.width, right), b = std::max(box.top + box.height, bottom);
    box.left = std::min(box.left, left);
    box.top = std::min(box.top, top);
    box.width = r - box.left;
    box.height = b - box.top;
}

// Every marked point and the end point, each with a cell around it. The sprite is left to be
// cut: on a small drawing it would take most of the thumbnail.
// A grid point with a cell around it.
void CoverPoint(PictureCrop& box, bool& any, int x, int y) {
    const int px = PixelX(x), py = PixelY(y);
    // The cell reaches one grid spacing on every side, and the +1 makes the far edge inclusive.
    Cover(box, any, px - g::GridSpacing, py - g::GridSpacing, px + g::GridSpacing + 1, py + g::GridSpacing + 1);
}

void CoverRun(PictureCrop& box, bool& any, const RunReport& run) {
    for (int x = 0; x < FieldColumns; ++x)
        for (int y = 0; y < FieldRows; ++y)
            if (run.Marked(x, y)) CoverPoint(box, any, x, y);
    // The walker's end point is covered even when nothing was drawn, so an empty box never reaches
    // Widen from a run.
    CoverPoint(box, any, run.walker.X, run.walker.Y);
}

// Widens one side of the crop to at least least pixels about its middle, inside the picture.
void Widen(int& start, int& length, int least, int whole) {
    // The box is grown about its middle. With least 100, a start of 40 and a length of 20, the
    // start moves to 0 and the length to 100.
    if (length < least) {
        start -= (least - length) / 2;
        length = least;
    }
    // After growing, the start is pushed back so the crop fits the picture, and the length is
    // capped when the picture itself is narrower than least.
    start = std::clamp(start, 0, std::max(0, whole - length));
    length = std::min(length, whole - start);
}

}  // namespace

PictureCrop DrawingCrop(const RunReport& run, const RunReport* reference, const SegmentSet* target) {
    PictureCrop box;
    bool any = false;
    CoverRun(box, any, run);
    // The reference and the target are covered as well, because every thumbnail of the row shares
    // this crop.
    if (reference) CoverRun(box, any, *reference);
    if (target)
        for (const Segment& s : target->List()) {
            CoverPoint(box, any, s.x, s.y);
            // A segment's far end lies one to the right when horizontal and one down when
            // vertical.
            CoverPoint(box, any, s.x + !s.vertical, s.y + s.vertical);
        }
    Widen(box.left, box.width, kLeastCells * g::GridSpacing, g::CompositeWidth);
    Widen(box.top, box.height, kLeastCells * g::GridSpacing, g::CompositeHeight);
    return box;
}

ClassReportRow RowOf(const RunReport& run) {
    ClassReportRow row;
    row.file = run.file;
    row.outcome = run.outcome;
    row.message = run.message;
    row.stoppedBy = run.stoppedBy;
    row.x = run.walker.X;
    row.y = run.walker.Y;
    row.heading = run.walker.Heading;
    row.commands = run.pauses;
    row.comparison = run.comparison;
    row.task = run.task;
    row.taskWords = run.taskWords;
    row.problemLine = run.problemLine;
    // A run without lines leaves both the program text and the problem text empty.
    if (!run.lines) return row;
    const std::vector<std::string>& lines = *run.lines;
    // One line beyond kShownProgramLines is kept, so that ProgramText knows to add "...".
    for (std::size_t i = 0; i < lines.size() && i <= kShownProgramLines; ++i)
        row.programLines.push_back(run.codePage->ToUtf8(lines[i]));
    if (row.problemLine >= 0 && static_cast<std::size_t>(row.problemLine) < lines.size()) {
        std::string text = run.codePage->ToUtf8(lines[static_cast<std::size_t>(row.problemLine)]);
        // The line is trimmed of spaces on both ends; a line of spaces only becomes empty, since
        // erase(0, npos) clears it.
        text.erase(0, text.find_first_not_of(' '));
        text.erase(text.find_last_not_of(' ') + 1);
        row.problemText = text;
    }
    return row;
}

std::vector<ClassReportRow> ReportOrder(std::vector<ClassReportRow> rows) {
    // Rows that are not good come first, and stable_partition keeps the given order within each
    // group.
    std::stable_partition(rows.begin(), rows.end(), [](const ClassReportRow& row) { return !Good(row); });
    return rows;
}

std::string ThumbnailName(std::size_t place, const std::string& path) {
    // Without a "/", rfind gives npos, and npos + 1 wraps to 0, so the whole path is the stem.
    std::string stem = path.substr(path.rfind('/') + 1);
    const std::size_t dot = stem.rfind('.');
    // A dot in first place is kept, so ".hidden" keeps its name.
    if (dot != std::string::npos && dot > 0) stem.resize(dot);
    // The place number keeps names apart when stems collapse to the same text: "my prog.txt" at
    // place 3 gives "pictures/3-my_prog.png". Only the first 40 characters of the stem are used.
    std::string name = "pictures/" + std::to_string(place);
    if (!stem.empty()) name += '-';
    for (std::size_t i = 0; i < stem.size() && i < 40; ++i) {
        const char c = stem[i];
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        name += plain ? c : '_';
    }
    return name + ".png";
}

std::string DifferencePicture(const SegmentSet& target, const TaskVerdict& verdict, const PictureCrop& crop,
                              const std::string& label) {
    const double scale = ThumbScale(crop);
    // The viewBox is the crop in composite pixels, and width and height apply ThumbScale, so the
    // picture matches the thumbnails beside it.
    std::string svg = "<svg class=\"difference\" xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" aria-label=\"" +
                      EscapeMarkup(label) + "\" width=\"" + Number(crop.width * scale) + "\" height=\"" +
                      Number(crop.height * scale) + "\" viewBox=\"" + std::to_string(crop.left) + " " +
                      std::to_string(crop.top) + " " + std::to_string(crop.width) + " " + std::to_string(crop.height) +
                      "\">";
    // The grid points, for finding one's way as on the field.
    std::string dots;
    // Each "h0" is a zero-length stroke that the round cap draws as a dot at the grid point.
    for (int x = 0; x < FieldColumns; ++x)
        for (int y = 0; y < FieldRows; ++y)
            dots += "M" + std::to_string(PixelX(x)) + " " + std::to_string(PixelY(y)) + "h0";
    svg += "<path class=\"grid\" d=\"" + dots + "\" stroke=\"#999\" stroke-width=\"2\" stroke-linecap=\"round\"/>";
    // Later layers paint over earlier ones: the wide grey target first, then the missing and extra
    // lines on top.
    const struct {
        const char* name;
        const SegmentSet& lines;
        const char* stroke;
    } layers[] = {
        {"target", target, "stroke=\"#c8c8c8\" stroke-width=\"7\" stroke-linecap=\"round\""},
        {"missing", verdict.missing, "stroke=\"#c00000\" stroke-width=\"3\" stroke-dasharray=\"4 3\""},
        {"extra", verdict.extra, "stroke=\"#0050d0\" stroke-width=\"3\""},
    };
    // An empty set is skipped rather than written as a path with nothing in it.
    for (const auto& layer : layers)
        if (!layer.lines.Empty())
            svg += "<path class=\"" + std::string(layer.name) + "\" d=\"" + PathOf(layer.lines) + "\" fill=\"none\" " +
                   layer.stroke + "/>";
    return svg + "</svg>";
}

std::string DiffersWords(const Comparison& c) {
    std::string words;
    // Fixed English words, for the CSV.
    for (const auto& [differs, word] : {std::pair{!c.sameTrail, "drawing"}, std::pair{!c.samePosition, "end point"},
                                        std::pair{!c.sameHeading, "heading"}})
        if (differs) words += (words.empty() ? "" : ", ") + std::string(word);
    return words;
}

std::string ClassReportHtml(const std::vector<ClassReportRow>& rows, const ClassReportHeading& heading) {
    const Words words(heading.texts);
    // A reference or task name that is not empty adds that kind's columns.
    const bool compared = !heading.reference.empty(), tasked = !heading.task.empty();
    const auto bad = std::count_if(rows.begin(), rows.end(), [](const ClassReportRow& r) { return !Good(r); });
    const std::string title = EscapeMarkup(words("ReportTitle"));
    // "\x01" holds the place of the name. The sentence is escaped first, and then the marker gives
    // way to a <code> element, so the tags added are not escaped.
    const std::string counted =
        tasked     ? words("ReportNotSolved", {std::to_string(bad), std::to_string(rows.size()), "\x01"})
        : compared ? words("ReportNotMatching", {std::to_string(bad), std::to_string(rows.size()), "\x01"})
                   : words("ReportNotFinished", {std::to_string(bad), std::to_string(rows.size())});
    // The task's or the reference's name goes in as code, into the escaped sentence.
    std::string summary = EscapeMarkup(counted);
    const std::size_t mark = summary.find('\x01');
    if (mark != std::string::npos)
        summary.replace(mark, 1, "<code>" + EscapeMarkup(NameAsUtf8(tasked ? heading.task : heading.reference)) + "</code>");
    // Closes the summary paragraph and opens the legend, which the "</p>" after summary in the
    // page then closes.
    if (tasked) summary += "</p>\n<p class=\"legend\">" + EscapeMarkup(words("ReportTaskLegend"));
    std::string page = "<!DOCTYPE html>\n<html lang=\"" + PageLanguage(heading.locale) +
                       "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title + "</title>\n<style>" + kStyle +
                       "</style>\n</head>\n<body>\n<h1>" + title + "</h1>\n<p>" + summary + "</p>\n<p>" +
                       EscapeMarkup(words("ReportDirections")) + "</p>\n<table>\n<thead><tr>";
    // The header order has to match the cells written per row below: Matches, then Solved and
    // Verdict, then Drawing, Reference, Target, Text.
    std::vector<const char*> columns = {"ReportProgram", "ReportOutcome", "ReportMessage", "ReportWhy",
                                        "ReportEnd",     "ReportCommands"};
    if (compared) columns.push_back("ReportMatches");
    if (tasked) columns.insert(columns.end(), {"ReportSolved", "ReportTaskVerdict"});
    columns.push_back("ReportDrawing");
    if (compared) columns.push_back("ReportReference");
    if (tasked) columns.push_back("ReportTarget");
    columns.push_back("ReportText");
    for (const char* column : columns) page += "<th>" + EscapeMarkup(words(column)) + "</th>";
    page += "</tr></thead>\n<tbody>\n";
    for (const ClassReportRow& row : rows) {
        const std::string file = NameAsUtf8(row.file);
        // The "differs" class gives a row that is not good the red background set in kStyle.
        page += Good(row) ? "<tr>" : "<tr class=\"differs\">";
        page += "<td class=\"file\">" + EscapeMarkup(file) + "</td><td>" + EscapeMarkup(OutcomeWords(row, heading, words)) +
                "</td><td>" + EscapeMarkup(row.message) + "</td><td class=\"why\">" + WhyCell(row, words) + "</td><td>" +
                std::to_string(row.x) + "," + std::to_string(row.y) + " " + EscapeMarkup(HeadingWord(row.heading, words)) +
                "</td><td>" + std::to_string(row.commands) + "</td>";
        if (compared)
            page += "<td>" + (row.comparison ? EscapeMarkup(words(row.comparison->All() ? "ReportYes" : "ReportNo")) : "") +
                    "</td>";
        if (tasked)
            page += "<td>" + (row.task ? EscapeMarkup(words(row.task->Solved() ? "ReportYes" : "ReportNo")) : "") +
                    "</td><td class=\"verdict\">" + EscapeMarkup(row.taskWords) + "</td>";
        const bool drawn = !row.picture.empty();
        // A row without a picture gets empty cells for the drawing and reference, keeping the
        // columns aligned.
        page += "<td>" + (drawn ? Thumbnail(row.picture, row.crop, words("ReportDrawingOf", {file})) : "") + "</td>";
        if (compared)
            page += "<td>" + (drawn ? Thumbnail(heading.referencePicture, row.crop, words("ReportReferenceDrawing")) : "") +
                    "</td>";
        if (tasked)
            page += "<td>" +
                    (drawn && row.task ? DifferencePicture(heading.target, *row.task, row.crop,
                                                           words("ReportDifferenceOf", {file}))
                                       : "") +
                    "</td>";
        page += "<td>" + ProgramText(row, words) + "</td></tr>\n";
    }
    return page + "</tbody>\n</table>\n</body>\n</html>\n";
}

std::string ClassReportCsv(const std::vector<ClassReportRow>& rows, const ClassReportHeading& heading) {
    // Default texts, so the CSV's words do not depend on the page's language.
    const LanguageTexts english;
    const Words words(english);
    const bool tasked = !heading.task.empty();
    std::string csv = "file,outcome,message,x,y,heading,commands,matches,differs,line,picture";
    csv += tasked ? ",solved,missing,extra,verdict\r\n" : "\r\n";
    for (const ClassReportRow& row : rows) {
        // When a limit stopped the run, its reason replaces the message; any other stop gives an
        // empty message.
        const std::string message = row.stoppedBy != StoppedBy::Nothing ? NoEnd(row, heading, words) : row.message;
        const std::string matches = row.comparison ? (row.comparison->All() ? "yes" : "no") : "";
        csv += CsvField(NameAsUtf8(row.file)) + "," + CsvField(row.outcome) + "," + CsvField(message) + "," +
               std::to_string(row.x) + "," + std::to_string(row.y) + "," + HeadingNames[row.heading & 3] + "," +
               std::to_string(row.commands) + "," + matches + "," +
               CsvField(row.comparison ? DiffersWords(*row.comparison) : "") + "," +
               (row.problemLine >= 0 ? std::to_string(row.problemLine + 1) : "") + "," + CsvField(row.picture);
        if (tasked && row.task)
            csv += std::string(",") + (row.task->Solved() ? "yes" : "no") + "," + std::to_string(row.task->missing.Count()) +
                   "," + std::to_string(row.task->extra.Count()) + "," +
                   CsvField(english.codePage->ToUtf8(VerdictWords(*row.task, english)));
        else if (tasked)
            csv += ",,,,";
        csv += "\r\n";
    }
    return csv;
}

}  // namespace tarvo
