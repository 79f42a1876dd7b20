#include "runner/ClassReport.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "core/field/FieldGeometry.h"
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

bool Good(const ClassReportRow& row) {
    return row.comparison ? row.comparison->All() : row.outcome == "finished";
}

// The page's words: the language's optional text in UTF-8, each "%s" in turn replaced by the
// next value.
class Words {
public:
    explicit Words(const LanguageTexts& texts) : texts_(texts) {}
    std::string operator()(std::string_view key, std::initializer_list<std::string> values = {}) const {
        std::string text = texts_.codePage->ToUtf8(texts_.Text(key));
        std::size_t from = 0;
        for (const std::string& value : values) {
            const std::size_t at = text.find("%s", from);
            if (at == std::string::npos) break;
            text.replace(at, 2, value);
            from = at + value.size();
        }
        return text;
    }

private:
    const LanguageTexts& texts_;
};

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

// Why a program that was stopped by a limit was stopped, after "stopped: " on the page and in
// the table's message.
std::string NoEnd(const ClassReportRow& row, const ClassReportHeading& heading, const Words& words) {
    if (row.stoppedBy == StoppedBy::CommandLimit)
        return words("ReportNoEndCommands", {std::to_string(heading.maxCommands)});
    if (row.stoppedBy == StoppedBy::TimeLimit) return words("ReportNoEndSeconds", {Seconds(heading.timeoutSeconds)});
    return "";
}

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
    return row.outcome;
}

std::string HeadingWord(int heading, const Words& words) {
    static const char* const kKeys[4] = {"ReportEast", "ReportNorth", "ReportWest", "ReportSouth"};
    return words(kKeys[heading & 3]);
}

std::string Px(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fpx", value);
    return text;
}

// The crop of the picture shown in a box of the thumbnail's size; a click opens the whole field.
std::string Thumbnail(const std::string& picture, const PictureCrop& crop, const std::string& alt) {
    const double scale = std::min({kThumbWidth / crop.width, kThumbHeight / crop.height, kMostEnlarged});
    const std::string src = EscapeMarkup(picture);
    return "<a class=\"thumb\" href=\"" + src + "\" style=\"width:" + Px(crop.width * scale) +
           ";height:" + Px(crop.height * scale) + "\"><img src=\"" + src + "\" alt=\"" + EscapeMarkup(alt) + "\"" +
           (scale >= 1 ? " class=\"enlarged\"" : "") + " style=\"width:" + Px(g::CompositeWidth * scale) +
           ";height:" + Px(g::CompositeHeight * scale) + ";margin-left:" + Px(-crop.left * scale) +
           ";margin-top:" + Px(-crop.top * scale) + "\"></a>";
}

std::string WhyCell(const ClassReportRow& row, const Words& words) {
    std::string cell;
    if (row.comparison && !row.comparison->All()) {
        const Comparison& c = *row.comparison;
        std::string parts;
        for (const auto& [differs, key] : {std::pair{!c.sameTrail, "ReportDrawingDiffers"},
                                           std::pair{!c.samePosition, "ReportEndPointDiffers"},
                                           std::pair{!c.sameHeading, "ReportHeadingDiffers"}})
            if (differs) parts += (parts.empty() ? "" : ", ") + words(key);
        cell += "<div class=\"differs\">" + EscapeMarkup(words("ReportDiffers", {parts})) + "</div>";
    }
    if (row.problemLine >= 0)
        cell += "<div class=\"line\">" + EscapeMarkup(words("ReportLine", {std::to_string(row.problemLine + 1)})) +
                " <code>" + EscapeMarkup(row.problemText) + "</code></div>";
    return cell;
}

std::string ProgramText(const ClassReportRow& row, const Words& words) {
    if (row.programLines.empty()) return "";
    std::string text;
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
    "pre{margin:4px 0 0;max-height:30em;overflow:auto}";

// A spreadsheet takes a cell that starts with one of these as a formula and runs it: a pupil's
// file named "=HYPERLINK(...)" must stay text, so such a cell gets a leading apostrophe.
bool ReadAsFormula(const std::string& text) { return !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos; }

std::string CsvField(std::string text) {
    if (ReadAsFormula(text)) text.insert(0, 1, '\'');
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// Grows the box to hold the pixels from left, top up to right, bottom (both left out).
void Cover(PictureCrop& box, bool& any, int left, int top, int right, int bottom) {
    if (!any) {
        box = {left, top, right - left, bottom - top};
        any = true;
        return;
    }
    const int r = std::max(box.left + box.width, right), b = std::max(box.top + box.height, bottom);
    box.left = std::min(box.left, left);
    box.top = std::min(box.top, top);
    box.width = r - box.left;
    box.height = b - box.top;
}

// Every marked point and the end point, each with a cell around it. The sprite is left to be
// cut: on a small drawing it would take most of the thumbnail.
void CoverRun(PictureCrop& box, bool& any, const RunReport& run) {
    const auto cover = [&](int x, int y) {
        const int px = g::FieldLeft - g::CompositeLeft + g::GridSpacing * x;
        const int py = g::FieldTop - g::CompositeTop + g::GridSpacing * y;
        Cover(box, any, px - g::GridSpacing, py - g::GridSpacing, px + g::GridSpacing + 1, py + g::GridSpacing + 1);
    };
    for (int x = 0; x < FieldColumns; ++x)
        for (int y = 0; y < FieldRows; ++y)
            if (run.Marked(x, y)) cover(x, y);
    cover(run.walker.X, run.walker.Y);
}

// Widens one side of the crop to at least least pixels about its middle, inside the picture.
void Widen(int& start, int& length, int least, int whole) {
    if (length < least) {
        start -= (least - length) / 2;
        length = least;
    }
    start = std::clamp(start, 0, std::max(0, whole - length));
    length = std::min(length, whole - start);
}

}  // namespace

PictureCrop DrawingCrop(const RunReport& run, const RunReport* reference) {
    PictureCrop box;
    bool any = false;
    CoverRun(box, any, run);
    if (reference) CoverRun(box, any, *reference);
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
    row.problemLine = run.problemLine;
    if (!run.lines) return row;
    const std::vector<std::string>& lines = *run.lines;
    for (std::size_t i = 0; i < lines.size() && i <= kShownProgramLines; ++i)
        row.programLines.push_back(run.codePage->ToUtf8(lines[i]));
    if (row.problemLine >= 0 && static_cast<std::size_t>(row.problemLine) < lines.size()) {
        std::string text = run.codePage->ToUtf8(lines[static_cast<std::size_t>(row.problemLine)]);
        text.erase(0, text.find_first_not_of(' '));
        text.erase(text.find_last_not_of(' ') + 1);
        row.problemText = text;
    }
    return row;
}

std::vector<ClassReportRow> ReportOrder(std::vector<ClassReportRow> rows) {
    std::stable_partition(rows.begin(), rows.end(), [](const ClassReportRow& row) { return !Good(row); });
    return rows;
}

std::string ThumbnailName(std::size_t place, const std::string& path) {
    std::string stem = path.substr(path.rfind('/') + 1);
    const std::size_t dot = stem.rfind('.');
    if (dot != std::string::npos && dot > 0) stem.resize(dot);
    std::string name = "pictures/" + std::to_string(place);
    if (!stem.empty()) name += '-';
    for (std::size_t i = 0; i < stem.size() && i < 40; ++i) {
        const char c = stem[i];
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        name += plain ? c : '_';
    }
    return name + ".png";
}

std::string DiffersWords(const Comparison& c) {
    std::string words;
    for (const auto& [differs, word] : {std::pair{!c.sameTrail, "drawing"}, std::pair{!c.samePosition, "end point"},
                                        std::pair{!c.sameHeading, "heading"}})
        if (differs) words += (words.empty() ? "" : ", ") + std::string(word);
    return words;
}

std::string ClassReportHtml(const std::vector<ClassReportRow>& rows, const ClassReportHeading& heading) {
    const Words words(heading.texts);
    const bool compared = !heading.reference.empty();
    const auto bad = std::count_if(rows.begin(), rows.end(), [](const ClassReportRow& r) { return !Good(r); });
    const std::string title = EscapeMarkup(words("ReportTitle"));
    const std::string counted =
        compared ? words("ReportNotMatching", {std::to_string(bad), std::to_string(rows.size()), "\x01"})
                 : words("ReportNotFinished", {std::to_string(bad), std::to_string(rows.size())});
    // The reference's name goes in as code, into the escaped sentence.
    std::string summary = EscapeMarkup(counted);
    const std::size_t mark = summary.find('\x01');
    if (mark != std::string::npos)
        summary.replace(mark, 1, "<code>" + EscapeMarkup(NameAsUtf8(heading.reference)) + "</code>");
    std::string page = "<!DOCTYPE html>\n<html lang=\"" + PageLanguage(heading.locale) +
                       "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title + "</title>\n<style>" + kStyle +
                       "</style>\n</head>\n<body>\n<h1>" + title + "</h1>\n<p>" + summary + "</p>\n<p>" +
                       EscapeMarkup(words("ReportDirections")) + "</p>\n<table>\n<thead><tr>";
    std::vector<const char*> columns = {"ReportProgram", "ReportOutcome", "ReportMessage", "ReportWhy",
                                        "ReportEnd",     "ReportCommands"};
    if (compared) columns.push_back("ReportMatches");
    columns.push_back("ReportDrawing");
    if (compared) columns.push_back("ReportReference");
    columns.push_back("ReportText");
    for (const char* column : columns) page += "<th>" + EscapeMarkup(words(column)) + "</th>";
    page += "</tr></thead>\n<tbody>\n";
    for (const ClassReportRow& row : rows) {
        const std::string file = NameAsUtf8(row.file);
        page += Good(row) ? "<tr>" : "<tr class=\"differs\">";
        page += "<td class=\"file\">" + EscapeMarkup(file) + "</td><td>" + EscapeMarkup(OutcomeWords(row, heading, words)) +
                "</td><td>" + EscapeMarkup(row.message) + "</td><td class=\"why\">" + WhyCell(row, words) + "</td><td>" +
                std::to_string(row.x) + "," + std::to_string(row.y) + " " + EscapeMarkup(HeadingWord(row.heading, words)) +
                "</td><td>" + std::to_string(row.commands) + "</td>";
        if (compared)
            page += "<td>" + (row.comparison ? EscapeMarkup(words(row.comparison->All() ? "ReportYes" : "ReportNo")) : "") +
                    "</td>";
        const bool drawn = !row.picture.empty();
        page += "<td>" + (drawn ? Thumbnail(row.picture, row.crop, words("ReportDrawingOf", {file})) : "") + "</td>";
        if (compared)
            page += "<td>" + (drawn ? Thumbnail(heading.referencePicture, row.crop, words("ReportReferenceDrawing")) : "") +
                    "</td>";
        page += "<td>" + ProgramText(row, words) + "</td></tr>\n";
    }
    return page + "</tbody>\n</table>\n</body>\n</html>\n";
}

std::string ClassReportCsv(const std::vector<ClassReportRow>& rows, const ClassReportHeading& heading) {
    const LanguageTexts english;
    const Words words(english);
    std::string csv = "file,outcome,message,x,y,heading,commands,matches,differs,line,picture\r\n";
    for (const ClassReportRow& row : rows) {
        const std::string message = row.stoppedBy != StoppedBy::Nothing ? NoEnd(row, heading, words) : row.message;
        const std::string matches = row.comparison ? (row.comparison->All() ? "yes" : "no") : "";
        csv += CsvField(NameAsUtf8(row.file)) + "," + CsvField(row.outcome) + "," + CsvField(message) + "," +
               std::to_string(row.x) + "," + std::to_string(row.y) + "," + HeadingNames[row.heading & 3] + "," +
               std::to_string(row.commands) + "," + matches + "," +
               CsvField(row.comparison ? DiffersWords(*row.comparison) : "") + "," +
               (row.problemLine >= 0 ? std::to_string(row.problemLine + 1) : "") + "," + CsvField(row.picture) + "\r\n";
    }
    return csv;
}

}  // namespace tarvo
