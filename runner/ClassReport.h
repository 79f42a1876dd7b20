#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/field/Field.h"
#include "core/localisation/Language.h"
#include "core/program/TaskCheck.h"
#include "runner/Report.h"

namespace tarvo {

// The part of a run's picture that a thumbnail shows, in the picture's pixels.
struct PictureCrop {
    int left = 0, top = 0, width = 0, height = 0;
};

// The drawn part of the field, large enough to show a missing side: every marked point of the
// trail and the actor's end point, with a cell's margin, at least a few cells wide. With a
// reference, the same part of both pictures, so that they can be set side by side; with a
// task's target, its lines too, so that the target beside the drawing shows the same part.
PictureCrop DrawingCrop(const RunReport& run, const RunReport* reference, const SegmentSet* target = nullptr);

// One pupil's program in the class report.
struct ClassReportRow {
    std::string file;     // the path as given: the system's bytes
    std::string outcome;  // finished, crashed, ...
    std::string message;  // UTF-8, as the run's report gives it
    StoppedBy stoppedBy = StoppedBy::Nothing;
    int x = 0, y = 0, heading = 0;
    unsigned long commands = 0;  // carried out
    std::optional<Comparison> comparison;  // none without a reference
    std::optional<TaskVerdict> task;       // none without a task
    std::string taskWords;                 // UTF-8: the verdict in the page's language
    int problemLine = -1;     // from 0: the rejected line or the run error's line
    std::string problemText;  // UTF-8: that line as written
    std::vector<std::string> programLines;  // UTF-8; none for a file that could not be read
    std::string picture;  // its drawing, relative to the report's folder; empty for none
    PictureCrop crop;     // the part of its drawing (and of the reference's) to show
};

// What the page says about the run as a whole, and in which words.
struct ClassReportHeading {
    std::string reference;         // the reference's path, empty for none
    std::string referencePicture;  // relative to the report's folder
    std::string task;              // the task file's path, empty for none
    SegmentSet target;             // the task's drawing
    unsigned long maxCommands = 0;  // the limits that stop a program without end
    double timeoutSeconds = 0;
    LanguageTexts texts;  // the page's words: its optional texts, English where it has none
    std::string locale;   // the language's Locale, for the page's lang; empty for English
};

// The row of a run, with its lines and its problem line in UTF-8.
ClassReportRow RowOf(const RunReport& run);

// The rows in the order the report lists them: programs that do not match the reference (or,
// without one, that did not finish) first, each group in the order given.
std::vector<ClassReportRow> ReportOrder(std::vector<ClassReportRow> rows);

// The file a program's drawing is written to, inside the report's folder: named after the
// program's place on the command line (from 1), which keeps two pupils' "square.trv" apart,
// and after its file name's stem, reduced to letters, digits, "-" and "_" (a pupil's name is
// outside input).
std::string ThumbnailName(std::size_t place, const std::string& path);

// What a non-matching run differs in, in the table's words: "drawing", "end point", "heading",
// joined by ", ".
std::string DiffersWords(const Comparison& comparison);

// The task's target over the same part of the field as the row's thumbnail: its lines faint,
// the ones the drawing lacks dashed and the ones drawn beyond it solid in another colour, as
// an SVG picture made of numbers alone.
std::string DifferencePicture(const SegmentSet& target, const TaskVerdict& verdict, const PictureCrop& crop,
                              const std::string& label);

// A static page, readable offline, in the heading's language: the table of rows with their
// drawings beside them (the pictures are files next to it). Every pupil-controlled text is
// escaped.
std::string ClassReportHtml(const std::vector<ClassReportRow>& rows, const ClassReportHeading& heading);

// The same rows as comma-separated values (RFC 4180: CR LF lines, fields quoted where needed),
// in English whatever the page's language, for a spreadsheet or a script; a text a
// spreadsheet would take as a formula (starting with =, +, -, @, TAB or CR) starts with an
// apostrophe, which keeps it text. With a task, each row ends in whether the program solves it
// and the verdict in English words.
std::string ClassReportCsv(const std::vector<ClassReportRow>& rows, const ClassReportHeading& heading = {});

}  // namespace tarvo
