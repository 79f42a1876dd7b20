#pragma once
#include <iosfwd>
#include <optional>
#include <string>

#include "core/field/Field.h"

namespace tarvo {

// Whether a program ended where a reference program ended.
struct Comparison {
    bool sameTrail, samePosition, sameHeading;
    bool All() const { return sameTrail && samePosition && sameHeading; }
};

// How one program's run ended, as the runner reports it.
struct RunReport {
    std::string outcome;
    std::string message;  // single-byte (Latin-1) text from the language file
    const Field& field;
    unsigned long pauses;
    unsigned long crashes;
    std::string file;
    std::optional<Comparison> comparison = std::nullopt;
};

// Program and language texts are single-byte; reports are UTF-8.
std::string Latin1ToUtf8(const std::string& text);

// One JSON object on one line; withFile adds the program's file name.
void WriteJson(std::ostream& out, const RunReport& report, bool withFile);

// A short readable account with the field drawn in text.
void WriteSummary(std::ostream& out, const RunReport& report);

}  // namespace tarvo
