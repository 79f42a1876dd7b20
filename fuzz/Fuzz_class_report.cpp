// The class report's page and table for any file names, messages and task verdicts: no markup from a row
// reaches the page, every name reads back from the table as the page shows it (with the
// apostrophe that keeps a formula text), and both are valid UTF-8.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "runner/ClassReport.h"
#include "runner/Report.h"

namespace {

// Strict UTF-8, written apart from the runner's own check: by code point ranges.
bool ValidUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        if (lead >= 0xF8 || (lead >= 0x80 && lead < 0xC0)) return false;
        if (lead >= 0xF0) extra = 3;
        else if (lead >= 0xE0) extra = 2;
        else if (lead >= 0xC0) extra = 1;
        if (i + extra >= text.size()) return false;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            c = (c << 6) | (next & 0x3F);
        }
        const char32_t least[4] = {0, 0x80, 0x800, 0x10000};
        if (c < least[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// The fields of RFC 4180 records with CR LF line ends.
std::vector<std::vector<std::string>> ReadCsv(const std::string& csv) {
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        std::string& field = records.back().back();
        if (quoted) {
            if (c != '"') field += c;
            else if (i + 1 < csv.size() && csv[i + 1] == '"') field += csv[++i];
            else quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            records.back().emplace_back();
        } else if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
            ++i;
            records.emplace_back(1);
        } else {
            field += c;
        }
    }
    if (quoted) std::abort();
    if (records.back().size() == 1 && records.back().back().empty()) records.pop_back();
    return records;
}

std::size_t Count(const std::string& text, char c) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), c)); }

// A name as the table must give it back: apostrophe before what a spreadsheet would run.
std::string InTable(const std::string& text) {
    return !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos ? "'" + text : text;
}

// A few lines anywhere on the field.
tarvo::SegmentSet SomeLines(FuzzedDataProvider& in) {
    tarvo::SegmentSet lines;
    const std::size_t count = in.ConsumeIntegralInRange<std::size_t>(0, 8);
    for (std::size_t i = 0; i < count; ++i) {
        const bool vertical = in.ConsumeBool();
        lines.Add({in.ConsumeIntegral<std::uint8_t>(), in.ConsumeIntegral<std::uint8_t>(), vertical});
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const char* const outcomes[] = {"finished", "crashed", "stopped", "unreadable"};
    std::vector<tarvo::ClassReportRow> rows, plain;
    const bool compared = in.ConsumeBool(), tasked = in.ConsumeBool();
    const std::size_t count = in.ConsumeIntegralInRange<std::size_t>(0, 6);
    for (std::size_t i = 0; i < count; ++i) {
        tarvo::ClassReportRow row;
        row.file = in.ConsumeRandomLengthString(200);
        row.message = tarvo::NameAsUtf8(in.ConsumeRandomLengthString(100));  // the run's message is UTF-8
        row.outcome = outcomes[in.ConsumeIntegralInRange<int>(0, 3)];
        row.x = in.ConsumeIntegralInRange<int>(0, 17);
        row.y = in.ConsumeIntegralInRange<int>(0, 21);
        row.heading = in.ConsumeIntegralInRange<int>(0, 3);
        if (compared) row.comparison = tarvo::Comparison{in.ConsumeBool(), in.ConsumeBool(), in.ConsumeBool()};
        if (tasked && in.ConsumeBool()) {
            tarvo::TaskVerdict verdict;
            verdict.missing = SomeLines(in);
            verdict.extra = SomeLines(in);
            if (in.ConsumeBool()) verdict.endPointRight = in.ConsumeBool();
            row.task = verdict;
            row.taskWords = tarvo::NameAsUtf8(in.ConsumeRandomLengthString(80));  // a language's words
        }
        row.picture = in.ConsumeBool() ? "pictures/" + std::to_string(i + 1) + ".png" : "";
        // The pupil's own text: the line the check or the run stopped at, and the program.
        row.problemLine = in.ConsumeIntegralInRange<int>(-1, 3);
        row.problemText = row.problemLine >= 0 ? tarvo::NameAsUtf8(in.ConsumeRandomLengthString(80)) : "";
        const std::size_t lines = in.ConsumeIntegralInRange<std::size_t>(0, 4);
        for (std::size_t k = 0; k < lines; ++k) row.programLines.push_back(tarvo::NameAsUtf8(in.ConsumeRandomLengthString(80)));
        rows.push_back(row);
        row.file = "x";
        row.message = "x";
        if (row.problemLine >= 0) row.problemText = "x";
        for (std::string& line : row.programLines) line = "x";
        if (row.task) row.taskWords = "x";
        plain.push_back(row);
    }
    tarvo::ClassReportHeading heading;
    heading.reference = compared ? in.ConsumeRandomLengthString(100) : "";
    heading.referencePicture = compared ? "pictures/reference.png" : "";
    heading.task = tasked ? in.ConsumeRandomLengthString(100) : "";
    heading.target = SomeLines(in);
    // A reference or task of no name is none: the plain page must have it the same way.
    tarvo::ClassReportHeading plainHeading = heading;
    plainHeading.reference = heading.reference.empty() ? "" : "x";
    plainHeading.task = heading.task.empty() ? "" : "x";
    rows = tarvo::ReportOrder(rows);
    plain = tarvo::ReportOrder(plain);

    // The texts add no markup: the page has as many tags and quotes as with harmless names.
    const std::string page = tarvo::ClassReportHtml(rows, heading), plainPage = tarvo::ClassReportHtml(plain, plainHeading);
    for (char c : {'<', '>', '"'})
        if (Count(page, c) != Count(plainPage, c)) std::abort();
    if (!ValidUtf8(page)) std::abort();

    const std::string csv = tarvo::ClassReportCsv(rows, heading);
    if (!ValidUtf8(csv)) std::abort();
    const std::vector<std::vector<std::string>> records = ReadCsv(csv);
    if (records.size() != rows.size() + 1) std::abort();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string>& record = records[i + 1];
        if (record.size() != (heading.task.empty() ? 11u : 15u)) std::abort();
        if (record[0] != InTable(tarvo::NameAsUtf8(rows[i].file))) std::abort();
        if (record[2] != InTable(rows[i].message)) std::abort();
    }
    return 0;
}
