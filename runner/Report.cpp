#include "runner/Report.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace tarvo {

const char* const HeadingNames[4] = {"East", "North", "West", "South"};

namespace {

const char kWalkerMarks[4] = {'>', '^', '<', 'v'};

// How many bytes the UTF-8 sequence that starts with this byte takes; 0 for a byte no
// sequence starts with.
std::size_t SequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 6) return 2;
    if ((c >> 4) == 14) return 3;
    return (c >> 3) == 30 ? 4 : 0;
}

bool IsUtf8(const std::string& bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(bytes[i]));
        if (length == 0 || i + length > bytes.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 2) return false;
        i += length;
    }
    return true;
}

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

const char* Bool(bool value) { return value ? "true" : "false"; }

void WriteJsonTrail(std::ostream& out, const RunReport& r) {
    out << "\"trail\": [";
    for (int y = 0; y < FieldRows; ++y) {
        out << (y ? ", \"" : "\"");
        for (int x = 0; x < FieldColumns; ++x) out << (r.Marked(x, y) ? '1' : '0');
        out << '"';
    }
    out << "]";
}

void WriteJsonExtras(std::ostream& out, const RunReport& r) {
    if (r.lineCounts) {
        out << ", \"line_counts\": [";
        for (std::size_t i = 0; i < r.lineCounts->size(); ++i) out << (i ? ", " : "") << (*r.lineCounts)[i];
        out << "]";
    }
    if (r.comparison) {
        const Comparison& c = *r.comparison;
        out << ", \"same_as_reference\": " << Bool(c.All()) << ", \"same_trail\": " << Bool(c.sameTrail)
            << ", \"same_position\": " << Bool(c.samePosition) << ", \"same_heading\": " << Bool(c.sameHeading);
    }
}

// Beside each line, how often it carried out a command; blank for never.
void WriteLineCounts(std::ostream& out, const RunReport& r) {
    out << "line counts:\n";
    for (std::size_t i = 0; i < r.lines->size(); ++i) {
        const std::uint64_t n = i < r.lineCounts->size() ? (*r.lineCounts)[i] : 0;
        const std::string count = n > 0 ? std::to_string(n) : "";
        char number[24];
        std::snprintf(number, sizeof number, "%4zu", i + 1);
        out << number << " " << std::string(10 - std::min<std::size_t>(10, count.size()), ' ') << count << " | "
            << r.codePage->ToUtf8((*r.lines)[i]) << "\n";
    }
}

void WriteFieldText(std::ostream& out, const RunReport& r) {
    const std::string border = "+" + std::string(FieldColumns, '-') + "+\n";
    out << border;
    for (int y = 0; y < FieldRows; ++y) {
        out << '|';
        for (int x = 0; x < FieldColumns; ++x) {
            const bool walker = x == r.walker.X && y == r.walker.Y;
            out << (walker ? kWalkerMarks[r.walker.Heading] : r.Marked(x, y) ? '#' : '.');
        }
        out << "|\n";
    }
    out << border;
}

}  // namespace

std::string NameAsUtf8(const std::string& bytes) { return IsUtf8(bytes) ? bytes : Latin1().ToUtf8(bytes); }

Comparison RunReport::Against(const RunReport& reference) const {
    const Walker& b = reference.walker;
    return {trail == reference.trail, walker.X == b.X && walker.Y == b.Y, walker.Heading == b.Heading};
}

void WriteJson(std::ostream& out, const RunReport& r, bool withFile) {
    const Walker& w = r.walker;
    out << "{";
    if (withFile) out << "\"file\": " << JsonString(NameAsUtf8(r.file)) << ", ";
    out << "\"outcome\": \"" << r.outcome << "\", \"message\": " << JsonString(r.message) << ", \"x\": " << int(w.X)
        << ", \"y\": " << int(w.Y) << ", \"heading\": " << int(w.Heading) << ", ";
    WriteJsonTrail(out, r);
    out << ", \"pauses\": " << r.pauses << ", \"crashes\": " << r.crashes;
    WriteJsonExtras(out, r);
    out << "}\n";
}

void WriteSummary(std::ostream& out, const RunReport& r) {
    const Walker& w = r.walker;
    out << "program:  " << NameAsUtf8(r.file) << "\n"
        << "outcome:  " << r.outcome << "\n"
        << "message:  " << r.message << "\n"
        << "position: " << int(w.X) << "," << int(w.Y) << " facing " << HeadingNames[w.Heading] << "\n"
        << "pauses:   " << r.pauses << "   crashes: " << r.crashes << "\n";
    if (r.comparison) {
        auto says = [](bool same) { return same ? "same" : "different"; };
        out << "reference: trail " << says(r.comparison->sameTrail) << ", position " << says(r.comparison->samePosition)
            << ", heading " << says(r.comparison->sameHeading) << "\n";
    }
    if (r.lineCounts && r.lines) WriteLineCounts(out, r);
    WriteFieldText(out, r);
}

void WriteTraceEntry(std::ostream& out, const TraceEntry& e, bool json, const std::string* file) {
    const Walker& w = e.walker;
    if (json) {
        out << "{";
        if (file) out << "\"file\": " << JsonString(NameAsUtf8(*file)) << ", ";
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
        << HeadingNames[w.Heading] << (e.skipped ? " (skipped)" : "") << "\n";
}

}  // namespace tarvo
