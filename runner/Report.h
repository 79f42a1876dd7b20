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
    std::string message;  // UTF-8: the language's text, converted from its code page
    const Field& field;
    unsigned long pauses;
    unsigned long crashes;
    std::string file;  // shown as if its bytes were Latin-1
    std::optional<Comparison> comparison = std::nullopt;
};

// One JSON object on one line; withFile adds the program's file name.
void WriteJson(std::ostream& out, const RunReport& report, bool withFile);

// A short readable account with the field drawn in text.
void WriteSummary(std::ostream& out, const RunReport& report);

}  // namespace tarvo
