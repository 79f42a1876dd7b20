#include "desktop/editor/RecoveryCopy.h"

#include <cstdio>

#include <QDir>
#include <QLockFile>

#include "core/program/ProgramFile.h"
#include "desktop/common/Text.h"

namespace tarvo {

namespace {
// More windows than this open at once keep no copy.
constexpr int Slots = 16;

std::string SlotFile(const std::string& folder, int slot, const char* extension) {
    return folder + "recovery-" + std::to_string(slot) + extension;
}

// The name is one line of the copy: a line break in it would end it early.
std::string OneLine(std::string name) {
    for (char& c : name)
        if (c == '\r' || c == '\n') c = '?';
    return name;
}
}  // namespace

RecoveryCopy::RecoveryCopy(const std::string& folder, std::function<UnsavedProgram()> current)
    : current_(std::move(current)) {
    delay_.setSingleShot(true);
    delay_.setInterval(WriteDelayMs);
    connect(&delay_, &QTimer::timeout, this, &RecoveryCopy::Write);
    if (folder.empty() || !QDir().mkpath(PathText(folder))) return;
    for (int slot = 0; slot < Slots; ++slot) {
        auto lock = std::make_unique<QLockFile>(PathText(SlotFile(folder, slot, ".lock")));
        // Only a lock whose process has gone is stale, however long a window stays open.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) continue;
        lock_ = std::move(lock);
        path_ = SlotFile(folder, slot, ".trv");
        return;
    }
}

RecoveryCopy::~RecoveryCopy() { Remove(); }

// The copy holds the name on its first line and the program's lines after it.
std::optional<UnsavedProgram> RecoveryCopy::LeftBehind() const {
    if (path_.empty()) return std::nullopt;
    std::vector<std::string> lines;
    try {
        lines = ReadProgramFile(path_);
    } catch (const ProgramFileError&) {
        return std::nullopt;  // none, or one that cannot be read: nothing to offer
    }
    if (lines.empty()) return std::nullopt;
    UnsavedProgram left{lines.front(), {}};
    left.lines.assign(lines.begin() + 1, lines.end());
    return left;
}

void RecoveryCopy::ProgramChanged() {
    if (!path_.empty() && !delay_.isActive()) delay_.start();
}

void RecoveryCopy::Remove() {
    delay_.stop();
    if (!path_.empty()) std::remove(path_.c_str());
}

// A copy that cannot be written is not reported: it is a safety net, and the pupil can go on
// working (and save) as before.
void RecoveryCopy::Write() {
    delay_.stop();
    if (path_.empty()) return;
    const UnsavedProgram program = current_();
    std::vector<std::string> lines{OneLine(program.fileName)};
    lines.insert(lines.end(), program.lines.begin(), program.lines.end());
    try {
        WriteProgramFile(path_, lines);
    } catch (const ProgramFileError&) {
    }
}

}  // namespace tarvo
