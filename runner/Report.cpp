/*
 * Turns a RunReport into the runner's text outputs: one JSON object per line, a readable summary
 * with the field drawn in characters, and single trace lines. Names from the system go through
 * NameAsUtf8 and then JsonString for JSON or TerminalText for the terminal, so every byte that
 * reaches either output is UTF-8 and escaped as that output needs. WriteJson writes the fixed
 * fields, then WriteJsonTrail, then WriteJsonExtras, whose optional fields each appear only when
 * the run has them. WriteSummary follows the same order and ends with the line counts and the
 * field.
 */
#include "runner/Report.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "runner/TaskReport.h"

namespace tarvo {

// Indexed by the walker's Heading; kWalkerMarks keeps the same order, so a heading's name and its
// mark share an index.
const char* const HeadingNames[4] = {"East", "North", "West", "South"};

namespace {

const char kWalkerMarks[4] = {'>', '^', '<', 'v'};

// The length of the well-formed UTF-8 sequence at i, or 0: no overlong forms, no surrogates,
// nothing above U+10FFFF (the lead bytes C0, C1 and F5..FF begin no sequence at all).
std::size_t SequenceAt(const std::string& bytes, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
    const unsigned char c = at(0);
    if (c < 0x80) return 1;
    std::size_t length = 0;
    // The default range is that of any continuation byte; only the four lead bytes below narrow
    // it. E0 80 80, for example, is refused because E0 needs a second byte of at least A0.
    unsigned char low = 0x80, high = 0xbf;  // the range of the second byte
    if (c >= 0xc2 && c <= 0xdf) length = 2;
    else if (c >= 0xe0 && c <= 0xef) length = 3;
    else if (c >= 0xf0 && c <= 0xf4) length = 4;
    else return 0;
    if (c == 0xe0) low = 0xa0;        // below: overlong
    else if (c == 0xed) high = 0x9f;  // above: a surrogate
    else if (c == 0xf0) low = 0x90;   // below: overlong
    else if (c == 0xf4) high = 0x8f;  // above: beyond U+10FFFF
    // The bounds check comes before at(1), so no byte past the end is read: a lone E2 at the end
    // of the string gives i + 3 > size and so 0.
    if (i + length > bytes.size() || at(1) < low || at(1) > high) return 0;
    // A continuation byte is 10xxxxxx, so its top two bits, shifted down, equal 2.
    for (std::size_t k = 2; k < length; ++k)
        if ((at(k) >> 6) != 2) return 0;
    return length;
}

// Walks one whole sequence at a time; the empty string counts as UTF-8.
bool IsUtf8(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = SequenceAt(bytes, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// The text is UTF-8 already.
std::string JsonString(const std::string& text) {
    std::string out = "\"";
    // Goes byte by byte: bytes of multibyte UTF-8 sequences are 0x80 or above and are copied as
    // they are, which JSON allows.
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
    // One string per row, of FieldColumns characters: a row whose only mark is in column 2 starts
    // "001".
    for (int y = 0; y < FieldRows; ++y) {
        out << (y ? ", \"" : "\"");
        for (int x = 0; x < FieldColumns; ++x) out << (r.Marked(x, y) ? '1' : '0');
        out << '"';
    }
    out << "]";
}

void WriteJsonExtras(std::ostream& out, const RunReport& r) {
    // The whole count is written only beside the moment, as its context.
    if (r.at) out << ", \"at\": " << *r.at << ", \"commands\": " << r.commands;
    if (r.language) out << ", \"language\": " << JsonString(*r.language);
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
    if (r.task) WriteJsonTask(out, r);
}

// Beside each line, how often it carried out a command; blank for never.
void WriteLineCounts(std::ostream& out, const RunReport& r) {
    out << "line counts:\n";
    // Needs both lines and lineCounts; WriteSummary checks both. A line beyond the counts is shown
    // as never run.
    for (std::size_t i = 0; i < r.lines->size(); ++i) {
        const std::uint64_t n = i < r.lineCounts->size() ? (*r.lineCounts)[i] : 0;
        const std::string count = n > 0 ? std::to_string(n) : "";
        char number[24];
        std::snprintf(number, sizeof number, "%4zu", i + 1);
        // The count is right-aligned in ten columns: 7 gets nine spaces before it, and a longer
        // count pushes the bar right instead of being cut.
        out << number << " " << std::string(10 - std::min<std::size_t>(10, count.size()), ' ') << count << " | "
            << TerminalText(r.codePage->ToUtf8((*r.lines)[i])) << "\n";
    }
}

void WriteFieldText(std::ostream& out, const RunReport& r) {
    const std::string border = "+" + std::string(FieldColumns, '-') + "+\n";
    out << border;
    for (int y = 0; y < FieldRows; ++y) {
        out << '|';
        for (int x = 0; x < FieldColumns; ++x) {
            const bool walker = x == r.walker.X && y == r.walker.Y;
            // The walker's mark hides the trail mark of its own cell.
            out << (walker ? kWalkerMarks[r.walker.Heading] : r.Marked(x, y) ? '#' : '.');
        }
        out << "|\n";
    }
    out << border;
}

}  // namespace

std::string NameAsUtf8(const std::string& bytes) { return IsUtf8(bytes) ? bytes : Latin1().ToUtf8(bytes); }

std::string TerminalText(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    char escaped[8];
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // Zero at the end of the string, so a trailing C2 is copied as it is.
        const auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
        if ((c < 0x20 && c != '\t') || c == 0x7f) {
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else if (c == 0xc2 && next >= 0x80 && next <= 0x9f) {
            std::snprintf(escaped, sizeof escaped, "\\u%04x", next);
            out += escaped;
            ++i;
        } else {
            out += utf8[i];
        }
    }
    return out;
}

Comparison RunReport::Against(const RunReport& reference) const {
    const Walker& b = reference.walker;
    // Position and heading are kept apart so that each output can say which of them differs.
    return {trail == reference.trail, walker.X == b.X && walker.Y == b.Y, walker.Heading == b.Heading};
}

void WriteJson(std::ostream& out, const RunReport& r, bool withFile) {
    const Walker& w = r.walker;
    out << "{";
    if (withFile) out << "\"file\": " << JsonString(NameAsUtf8(r.file)) << ", ";
    // The outcome is written without escaping; the message goes through JsonString.
    out << "\"outcome\": \"" << r.outcome << "\", \"message\": " << JsonString(r.message) << ", \"x\": " << int(w.X)
        << ", \"y\": " << int(w.Y) << ", \"heading\": " << int(w.Heading) << ", ";
    WriteJsonTrail(out, r);
    out << ", \"pauses\": " << r.pauses << ", \"crashes\": " << r.crashes;
    WriteJsonExtras(out, r);
    out << "}\n";
}

void WriteSummary(std::ostream& out, const RunReport& r) {
    const Walker& w = r.walker;
    out << "program:  " << TerminalText(NameAsUtf8(r.file)) << "\n"
        << "outcome:  " << r.outcome << "\n"
        << "message:  " << TerminalText(r.message) << "\n";
    if (r.at) out << "moment:   after command " << *r.at << " of " << r.commands << "\n";
    out         << "position: " << int(w.X) << "," << int(w.Y) << " facing " << HeadingNames[w.Heading] << "\n"
        << "pauses:   " << r.pauses << "   crashes: " << r.crashes << "\n";
    if (r.comparison) {
        auto says = [](bool same) { return same ? "same" : "different"; };
        out << "reference: trail " << says(r.comparison->sameTrail) << ", position " << says(r.comparison->samePosition)
            << ", heading " << says(r.comparison->sameHeading) << "\n";
    }
    if (r.task) WriteTaskSummary(out, r);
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
    // Spaces are trimmed at both ends; text of spaces only becomes empty, since erase(0, npos)
    // clears it and the second erase then starts at 0.
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    out << "line " << e.line << ": " << TerminalText(text) << " -> " << int(w.X) << "," << int(w.Y) << " facing "
        << HeadingNames[w.Heading] << (e.skipped ? " (skipped)" : "") << "\n";
}

}  // namespace tarvo
