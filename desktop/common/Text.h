#pragma once
#include <string>

#include <QString>
#include <QStringList>

namespace tarvo {

class CodePage;

// Program text and language text are single-byte: each byte is one character of the code
// page the language names (Latin-1 for a language that names none). Every conversion between
// those bytes and the windows' text goes through here, with the code page it is given.
QString FromBytes(const std::string& bytes, const CodePage& page);
// The designed texts, which are Latin-1.
QString FromBytes(const char* bytes);
// A character the code page cannot hold gives "?". The editor holds none (see StorableText)
// and a program that gained one through a change of language is not saved (FirstUnstorable).
std::string ToBytes(const QString& text, const CodePage& page);

// The text as the code page can hold it: a letter that the code page has only in its other
// form (s, t with comma below or cedilla) in that form. A character it cannot hold at all stays.
QString StorableText(const QString& text, const CodePage& page);
// The first character of the text the code page cannot hold; empty when there is none.
QString FirstUnstorable(const QString& text, const CodePage& page);
// The text without the characters the code page cannot hold.
QString WithoutUnstorable(const QString& text, const CodePage& page);

// File and folder names are the system's own: bytes in the encoding of its locale.
std::string PathBytes(const QString& path);
QString PathText(const std::string& bytes);

// A language text with each placeholder ("%s", or "%d" for counts) in turn replaced by the next
// value, as the core fills its texts ("Line %s: %s", "Task %d of %d").
QString FilledIn(const QString& text, const QStringList& values, const char* placeholder = "%s");

// A caption as a window title shows it: without the "&" that marks a menu's access key ("&&"
// stands for one "&").
QString WithoutMnemonics(const QString& caption);

// The text with "{version}" replaced by the program's version, which is written nowhere else.
QString WithVersion(const char* text);

}  // namespace tarvo
