/*
 * Converts between the single-byte text of a code page and Qt's strings, one byte per character.
 * It checks and adjusts text against what a code page can hold, and passes file names through the
 * system's encoding. It also has small caption, version and placeholder helpers.
 */
#include "desktop/common/Text.h"

#include <vector>

#include <QFile>

#include "core/language/Session.h"
#include "core/localisation/CodePage.h"
#include "core/localisation/FillIn.h"

namespace tarvo {

namespace {
// One character of the text: a QChar, or a pair of surrogates (which no code page here holds).
char32_t CharacterAt(const QString& text, qsizetype& i) {
    // A valid surrogate pair advances i onto its low half, so the caller's ++i moves to the next
    // character. A lone surrogate is returned as it stands.
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[++i]);
    return c.unicode();
}

QString CharacterText(char32_t c) { return QString::fromUcs4(&c, 1); }
}  // namespace

QString FromBytes(const std::string& bytes, const CodePage& page) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    // Every code page here has its characters in the basic plane: one QChar each.
    for (unsigned char byte : bytes) text += QChar(static_cast<char16_t>(page.Character(byte)));
    return text;
}

QString FromBytes(const char* bytes) { return FromBytes(std::string(bytes), Latin1()); }

std::string ToBytes(const QString& text, const CodePage& page) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // One byte per QChar, so that a column of the line is a column of its bytes.
    for (const QChar c : text) bytes += static_cast<char>(page.Byte(c.unicode()).value_or('?'));
    return bytes;
}

QString StorableText(const QString& text, const CodePage& page) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t c = CharacterAt(text, i);
        // A character with no other storable form is kept unchanged, even when the page cannot
        // hold it.
        out += CharacterText(page.StorableForm(c).value_or(c));
    }
    return out;
}

QString FirstUnstorable(const QString& text, const CodePage& page) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t c = CharacterAt(text, i);
        // A pair of surrogates is returned whole, as one character.
        if (!page.Byte(c)) return CharacterText(c);
    }
    return QString();
}

QString WithoutUnstorable(const QString& text, const CodePage& page) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t c = CharacterAt(text, i);
        if (page.Byte(c)) out += CharacterText(c);
    }
    return out;
}

std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString PathText(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

QString WithoutMnemonics(const QString& caption) {
    QString title;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A "&" is dropped and the character after it kept. So "Save &As" gives "Save As", "A &&
        // B" gives "A & B", and a "&" at the very end vanishes.
        if (caption[i] == QLatin1Char('&') && ++i == caption.size()) break;
        title += caption[i];
    }
    return title;
}

QString WithVersion(const char* text) {
    // The version text is decoded as Latin-1, like the designed text around it.
    return FromBytes(text).replace(QStringLiteral("{version}"), FromBytes(std::string(VersionText), Latin1()));
}

QString FilledIn(const QString& text, const QStringList& values, const char* placeholder) {
    std::vector<std::string> utf8;
    for (const QString& value : values) utf8.push_back(value.toStdString());
    // Text and values travel to FillIn as UTF-8 and come back decoded from UTF-8.
    return QString::fromStdString(FillIn(text.toStdString(), utf8, placeholder));
}

}  // namespace tarvo
