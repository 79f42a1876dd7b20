#include "desktop/common/Text.h"

#include <QFile>

#include "core/language/Session.h"

namespace tarvo {

std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString PathText(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

QString WithVersion(const char* text) {
    return FromBytes(text).replace(QStringLiteral("{version}"), FromBytes(VersionText));
}

}  // namespace tarvo
