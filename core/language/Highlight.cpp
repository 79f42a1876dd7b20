/*
 * Turns one program line into coloured spans. ReadProgramLine classifies the line under the
 * vocabulary, with the "*" comment state passed through it. Whole-line kinds colour the full text,
 * and keyword lines colour each word by its role.
 */
#include "core/language/Highlight.h"

#include "core/language/LineReader.h"

namespace tarvo {

namespace {
// Negation and condition words share the condition colour; times and then words are coloured as
// keywords.
WordKind ColourOf(WordRole role) {
    switch (role) {
        case WordRole::Keyword:
        case WordRole::TimesWord:
        case WordRole::ThenWord: return WordKind::Keyword;
        case WordRole::Count: return WordKind::Count;
        case WordRole::Name: return WordKind::Name;
        case WordRole::EndWord: return WordKind::EndWord;
        case WordRole::Negation:
        case WordRole::Condition: break;
    }
    return WordKind::Condition;
}

WordSpan SpanOf(const PlacedWord& word, WordKind kind) {
    return {static_cast<int>(word.start), static_cast<int>(word.length), kind};
}
}  // namespace

std::vector<WordSpan> HighlightLine(const std::string& text, const Vocabulary& vocabulary, bool& inComment) {
    const ReadLine line = ReadProgramLine(text, vocabulary, inComment);
    const int whole = static_cast<int>(text.size());
    switch (line.kind) {
        case LineKind::SkipToggle: return {{0, whole, WordKind::SkipToggle}};
        case LineKind::InsideComment: return {{0, whole, WordKind::CommentBlock}};
        case LineKind::Comment: return {{0, whole, WordKind::Comment}};
        case LineKind::Bracket: return {SpanOf(line.words[0], WordKind::Bracket)};
        // Empty and rejected lines return no spans at all.
        case LineKind::Empty:
        case LineKind::Rejected: return {};
        case LineKind::Keyword: break;
    }
    std::vector<WordSpan> spans;
    spans.reserve(line.roles.size());
    // Each role's index points into line.words, whose start and length give the span's position.
    for (const RoledWord& word : line.roles) spans.push_back(SpanOf(line.words[word.index], ColourOf(word.role)));
    return spans;
}

}  // namespace tarvo
