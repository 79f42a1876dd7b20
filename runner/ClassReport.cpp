#include "runner/ClassReport.h"

#include <algorithm>
#include <string_view>

#include "core/program/Markup.h"
#include "runner/Report.h"

namespace tarvo {

namespace {

bool Good(const ClassReportRow& row) { return row.matches ? *row.matches : row.outcome == "finished"; }

std::string Matches(const ClassReportRow& row) { return row.matches ? (*row.matches ? "yes" : "no") : ""; }

std::string EndPlace(const ClassReportRow& row) {
    return std::to_string(row.x) + "," + std::to_string(row.y) + " " + HeadingNames[row.heading & 3];
}

std::string Thumbnail(const std::string& picture, const std::string& alt) {
    const std::string src = EscapeMarkup(picture);
    return "<a href=\"" + src + "\"><img src=\"" + src + "\" width=\"192\" height=\"209\" alt=\"" + EscapeMarkup(alt) +
           "\"></a>";
}

const char* const kStyle =
    "body{font-family:sans-serif;margin:1em;color:#222}"
    "table{border-collapse:collapse}"
    "th,td{border:1px solid #aaa;padding:4px 8px;text-align:left;vertical-align:top}"
    "th{background:#eee}"
    "tr.differs td{background:#fde8e8}"
    "td.file{font-family:monospace;word-break:break-all;max-width:20em}"
    "img{display:block}";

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

}  // namespace

std::vector<ClassReportRow> ReportOrder(std::vector<ClassReportRow> rows) {
    std::stable_partition(rows.begin(), rows.end(), [](const ClassReportRow& row) { return !Good(row); });
    return rows;
}

std::string ClassReportHtml(const std::vector<ClassReportRow>& rows, const ClassReportHeading& heading) {
    const bool compared = !heading.reference.empty();
    const auto bad = std::count_if(rows.begin(), rows.end(), [](const ClassReportRow& r) { return !Good(r); });
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>Tarvo class report</title>\n<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n"
                       "<h1>Tarvo class report</h1>\n<p>" + std::to_string(rows.size()) + " programs; " +
                       std::to_string(bad) + (compared ? " do not match the reference " : " did not finish") +
                       (compared ? "<code>" + EscapeMarkup(NameAsUtf8(heading.reference)) + "</code>" : "") +
                       ". They are listed first.</p>\n<table>\n<thead><tr><th>Program</th><th>Outcome</th>"
                       "<th>Message</th><th>End</th><th>Pauses</th>";
    if (compared) page += "<th>Matches</th>";
    page += "<th>Drawing</th>";
    if (compared) page += "<th>Reference</th>";
    page += "</tr></thead>\n<tbody>\n";
    for (const ClassReportRow& row : rows) {
        const std::string file = NameAsUtf8(row.file);
        page += Good(row) ? "<tr>" : "<tr class=\"differs\">";
        page += "<td class=\"file\">" + EscapeMarkup(file) + "</td><td>" + EscapeMarkup(row.outcome) + "</td><td>" +
                EscapeMarkup(row.message) + "</td><td>" + EndPlace(row) + "</td><td>" +
                std::to_string(row.pauses) + "</td>";
        if (compared) page += "<td>" + Matches(row) + "</td>";
        page += "<td>" + (row.picture.empty() ? "" : Thumbnail(row.picture, "drawing of " + file)) + "</td>";
        if (compared) page += "<td>" + Thumbnail(heading.referencePicture, "drawing of the reference") + "</td>";
        page += "</tr>\n";
    }
    return page + "</tbody>\n</table>\n</body>\n</html>\n";
}

std::string ClassReportCsv(const std::vector<ClassReportRow>& rows) {
    std::string csv = "file,outcome,message,x,y,heading,pauses,matches,picture\r\n";
    for (const ClassReportRow& row : rows)
        csv += CsvField(NameAsUtf8(row.file)) + "," + CsvField(row.outcome) + "," + CsvField(row.message) +
               "," + std::to_string(row.x) + "," + std::to_string(row.y) + "," + HeadingNames[row.heading & 3] + "," +
               std::to_string(row.pauses) + "," + Matches(row) + "," + CsvField(row.picture) + "\r\n";
    return csv;
}

}  // namespace tarvo
