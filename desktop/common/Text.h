#pragma once
#include <string>

#include <QString>

namespace tarvo {

// Program text and language text are single-byte: each byte is one character of the
// single-byte code page (Latin-1), both ways. A character the code page cannot hold
// reaches the bytes as "?"; the editor never hands the core anything else.
inline QString FromBytes(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
inline QString FromBytes(const char* bytes) { return QString::fromLatin1(bytes); }
inline std::string ToBytes(const QString& text) { return text.toLatin1().toStdString(); }

// File and folder names are the system's own: bytes in the encoding of its locale.
std::string PathBytes(const QString& path);
QString PathText(const std::string& bytes);

// A caption as a window title shows it: without the "&" that marks a menu's access key ("&&"
// stands for one "&").
QString WithoutMnemonics(const QString& caption);

// The text with "{version}" replaced by the program's version, which is written nowhere else.
QString WithVersion(const char* text);

}  // namespace tarvo
