#pragma once
#include <iosfwd>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/field/Field.h"
#include "core/localisation/CodePage.h"

namespace tarvo {

// Whether a program ended where a reference program ended.
struct Comparison {
    bool sameTrail, samePosition, sameHeading;
    bool All() const { return sameTrail && samePosition && sameHeading; }
};

// How one program's run ended, as the runner reports it.
struct RunReport {
    std::string outcome;
    std::string message;  // UTF-8: the language's text, converted from its code page
    const Field& field;
    unsigned long pauses;
    unsigned long crashes;
    std::string file;  // shown as if its bytes were Latin-1
    std::optional<Comparison> comparison = std::nullopt;
    // With --line-counts: for each line of the program, how many commands it carried out,
    // beside the program's lines for the readable account.
    const std::vector<std::uint64_t>* lineCounts = nullptr;
    const std::vector<std::string>* lines = nullptr;
    const CodePage* codePage = &Latin1();  // the code page of the lines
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
