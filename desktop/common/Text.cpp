#include "desktop/common/Text.h"

#include <QFile>

#include "core/language/Session.h"

namespace tarvo {

std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString PathText(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

QString WithoutMnemonics(const QString& caption) {
    QString title;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size()) break;
        title += caption[i];
    }
    return title;
}

QString WithVersion(const char* text) {
    return FromBytes(text).replace(QStringLiteral("{version}"), FromBytes(VersionText));
}

}  // namespace tarvo
