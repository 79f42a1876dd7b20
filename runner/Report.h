#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/field/Field.h"
#include "core/program/TaskCheck.h"
#include "core/localisation/CodePage.h"
#include "runner/PictureRecord.h"

namespace tarvo {

// The headings' names, East first, as every output spells them.
extern const char* const HeadingNames[4];

// A file or folder name from the system as every output shows it, in UTF-8: taken as it is
// when its bytes are UTF-8 already, else each byte read as Latin-1.
std::string NameAsUtf8(const std::string& bytes);

// UTF-8 text for the terminal: every control character but TAB shown as an escape (\x1b for
// ESC, \x7f for DEL, \u009b for a C1 control), so that a pupil's file name or program line
// cannot move the cursor, retitle or clear the window, or begin a line of its own.
std::string TerminalText(const std::string& utf8);

// Whether a program ended where a reference program ended.
struct Comparison {
    bool sameTrail, samePosition, sameHeading;
    bool All() const { return sameTrail && samePosition && sameHeading; }
};

// Which of the runner's limits pressed Stop.
enum class StoppedBy { Nothing, CommandLimit, TimeLimit };

// One program's run as every output takes it: the printed account (JSON or summary), the
// pictures and the class report's row.
struct RunReport {
    std::string file;  // the path as given: the system's bytes
    bool finished = false;
    std::string outcome;  // finished, crashed, ...
    std::string message;  // UTF-8: the language's text, converted from its code page
    Walker walker;
    decltype(Field::Trail) trail{};
    unsigned long pauses = 0;
    unsigned long crashes = 0;
    StoppedBy stoppedBy = StoppedBy::Nothing;
    // The line (from 0) where the check rejected the program or the run error came from; -1
    // for none or unknown.
    int problemLine = -1;
    std::optional<Comparison> comparison;
    SegmentSet segments;  // the lines the steps drew
    // With --task: how close the run came to it, and that in the language's words (UTF-8).
    std::optional<TaskVerdict> task;
    std::string taskWords;
    // With --line-counts: for each line of the program, how many commands it carried out.
    std::optional<std::vector<std::uint64_t>> lineCounts;
    // The program's lines (none for a file that could not be read), for the readable account
    // and the class report.
    const std::vector<std::string>* lines = nullptr;
    const CodePage* codePage = &Latin1();  // the code page of the lines
    std::optional<PictureRecord> picture;  // when the run is drawn
    // With --at: the moment shown (the commands carried out by then) and the run's whole count;
    // the walker, the trail, the line counts and the picture are then those of that moment.
    std::optional<std::uint64_t> at;
    std::uint64_t commands = 0;
    // With --language auto: the name of the language the program was run in (UTF-8).
    std::optional<std::string> language;

    bool Marked(int x, int y) const { return trail[x][y] != 0; }
    // The same end as the reference's: the same trail, place and heading.
    Comparison Against(const RunReport& reference) const;
};

// One carried-out command of a traced run: its line (counted from 1), what it is, its text,
// and where the actor stands and faces after it.
struct TraceEntry {
    int line;
    const char* command;
    const std::string& text;  // in the code page of the program's language
    bool skipped;
    Walker walker;
    const CodePage& codePage;
};

// One JSON object on one line; withFile adds the program's file name.
void WriteJson(std::ostream& out, const RunReport& report, bool withFile);

// A short readable account with the field drawn in text.
void WriteSummary(std::ostream& out, const RunReport& report);

// One line of a trace: readable, or one JSON object (withFile: labelled with the file).
void WriteTraceEntry(std::ostream& out, const TraceEntry& entry, bool json, const std::string* file);

}  // namespace tarvo
