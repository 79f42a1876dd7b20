#include "runner/Report.h"

#include <cstdio>
#include <ostream>

#include "core/localisation/CodePage.h"

namespace tarvo {

namespace {

const char* const kHeadingNames[4] = {"East", "North", "West", "South"};
const char kWalkerMarks[4] = {'>', '^', '<', 'v'};

// The text is UTF-8 already.
std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

}  // namespace

void WriteJson(std::ostream& out, const RunReport& r, bool withFile) {
    const Walker& w = r.field.GetWalker();
    out << "{";
    if (withFile) out << "\"file\": " << JsonString(Latin1().ToUtf8(r.file)) << ", ";
    out << "\"outcome\": \"" << r.outcome << "\", \"message\": " << JsonString(r.message) << ", \"x\": "
        << int(w.X) << ", \"y\": " << int(w.Y) << ", \"heading\": " << int(w.Heading) << ", \"trail\": [";
    for (int y = 0; y < FieldRows; ++y) {
        out << (y ? ", \"" : "\"");
        for (int x = 0; x < FieldColumns; ++x) out << (r.field.Marked(x, y) ? '1' : '0');
        out << '"';
    }
    out << "], \"pauses\": " << r.pauses << ", \"crashes\": " << r.crashes;
    if (r.comparison) {
        const Comparison& c = *r.comparison;
        out << ", \"same_as_reference\": " << (c.All() ? "true" : "false") << ", \"same_trail\": "
            << (c.sameTrail ? "true" : "false") << ", \"same_position\": " << (c.samePosition ? "true" : "false")
            << ", \"same_heading\": " << (c.sameHeading ? "true" : "false");
    }
    out << "}\n";
}

void WriteSummary(std::ostream& out, const RunReport& r) {
    const Walker& w = r.field.GetWalker();
    out << "program:  " << Latin1().ToUtf8(r.file) << "\n"
        << "outcome:  " << r.outcome << "\n"
        << "message:  " << r.message << "\n"
        << "position: " << int(w.X) << "," << int(w.Y) << " facing " << kHeadingNames[w.Heading] << "\n"
        << "pauses:   " << r.pauses << "   crashes: " << r.crashes << "\n";
    if (r.comparison) {
        auto says = [](bool same) { return same ? "same" : "different"; };
        out << "reference: trail " << says(r.comparison->sameTrail) << ", position " << says(r.comparison->samePosition)
            << ", heading " << says(r.comparison->sameHeading) << "\n";
    }
    const std::string border = "+" + std::string(FieldColumns, '-') + "+\n";
    out << border;
    for (int y = 0; y < FieldRows; ++y) {
        out << '|';
        for (int x = 0; x < FieldColumns; ++x) {
            if (x == w.X && y == w.Y) out << kWalkerMarks[w.Heading];
            else out << (r.field.Marked(x, y) ? '#' : '.');
        }
        out << "|\n";
    }
    out << border;
}

}  // namespace tarvo
