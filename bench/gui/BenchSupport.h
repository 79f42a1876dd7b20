#pragma once
// What the window benchmarks share: the process's own memory figures and the program that
// walks the field's border.
#include <fstream>
#include <string>

#include <QLatin1Char>
#include <QString>
#include <QStringList>

namespace tarvo::bench {

// A "VmRSS"/"VmHWM"-style figure of this process in kB, -1 when it cannot be read.
inline long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.compare(0, key.size(), key) == 0) return std::stol(line.substr(key.size()));
    return -1;
}

// One pass round the field's border: 76 steps and 4 rotations, back where it started, so
// every command but the rotations draws and repaints the field.
constexpr long CommandsPerPass = 80;

inline QString BorderWalk(long passes) {
    QStringList lines{"[", QStringLiteral("REPEAT %1 TIMES").arg(passes)};
    for (int side : {17, 21, 17, 21}) {
        for (int i = 0; i < side; ++i) lines << "STEP";
        lines << "ROTATE";
    }
    lines << "END REPEAT" << "]";
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tarvo::bench
