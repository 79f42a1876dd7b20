#include "runner/Report.h"

#include <algorithm>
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
    if (r.lineCounts) {
        out << ", \"line_counts\": [";
        for (std::size_t i = 0; i < r.lineCounts->size(); ++i) out << (i ? ", " : "") << (*r.lineCounts)[i];
        out << "]";
    }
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
    if (r.lineCounts && r.lines) {
        // Beside each line, how often it carried out a command; blank for never.
        out << "line counts:\n";
        for (std::size_t i = 0; i < r.lines->size(); ++i) {
            const std::uint64_t n = i < r.lineCounts->size() ? (*r.lineCounts)[i] : 0;
            char count[24] = "";
            if (n > 0) std::snprintf(count, sizeof count, "%llu", static_cast<unsigned long long>(n));
            char number[24];
            std::snprintf(number, sizeof number, "%4zu", i + 1);
            out << number << " " << std::string(10 - std::min<std::size_t>(10, std::string(count).size()), ' ') << count
                << " | " << r.codePage->ToUtf8((*r.lines)[i]) << "\n";
        }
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

void WriteTraceEntry(std::ostream& out, const TraceEntry& e, bool json, const std::string* file) {
    const Walker& w = e.walker;
    if (json) {
        out << "{";
        if (file) out << "\"file\": " << JsonString(Latin1().ToUtf8(*file)) << ", ";
        out << "\"line\": " << e.line << ", \"command\": \"" << e.command << "\", \"text\": " << JsonString(e.codePage.ToUtf8(e.text))
            << ", \"x\": " << int(w.X) << ", \"y\": " << int(w.Y) << ", \"heading\": " << int(w.Heading);
        if (e.skipped) out << ", \"skipped\": true";
        out << "}\n";
        return;
    }
    std::string text = e.codePage.ToUtf8(e.text);
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    out << "line " << e.line << ": " << text << " -> " << int(w.X) << "," << int(w.Y) << " facing "
        << kHeadingNames[w.Heading] << (e.skipped ? " (skipped)" : "") << "\n";
}

}  // namespace tarvo
