#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tarvo {

// One pupil's program in the class report.
struct ClassReportRow {
    std::string file;     // the path as given: the system's bytes
    std::string outcome;  // finished, crashed, ...
    std::string message;  // UTF-8, as the run's report gives it
    int x = 0, y = 0, heading = 0;
    unsigned long pauses = 0;
    std::optional<bool> matches;  // none without a reference
    std::string picture;          // its drawing, relative to the report's folder
};

// What the page says about the run as a whole.
struct ClassReportHeading {
    std::string reference;         // the reference's path, empty for none
    std::string referencePicture;  // relative to the report's folder
};

// The rows in the order the report lists them: programs that do not match the reference (or,
// without one, that did not finish) first, each group in the order given.
std::vector<ClassReportRow> ReportOrder(std::vector<ClassReportRow> rows);

// A static page, readable offline: the table of rows with their drawings beside them (the
// pictures are files next to it). Every pupil-controlled text is escaped.
std::string ClassReportHtml(const std::vector<ClassReportRow>& rows, const ClassReportHeading& heading);

// The same rows as comma-separated values (RFC 4180: CR LF lines, fields quoted where needed);
// a text a spreadsheet would take as a formula (starting with =, +, -, @, TAB or CR) starts
// with an apostrophe, which keeps it text.
std::string ClassReportCsv(const std::vector<ClassReportRow>& rows);

}  // namespace tarvo
