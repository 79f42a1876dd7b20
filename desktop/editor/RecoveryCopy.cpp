#include "desktop/editor/RecoveryCopy.h"

#include <cstdio>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include "core/io/AtomicWrite.h"
#include "core/program/ProgramFile.h"
#include "core/program/ProgramText.h"
#include "desktop/common/Text.h"

namespace tarvo {

namespace {
// More windows than this open at once keep no copy.
constexpr int Slots = 16;
// The first line of a copy that holds its text as UTF-8. A file name shown in the title never
// holds a "/", so no copy written before can start with it.
const char* const Utf8Header = "tarvo/recovery UTF-8";
// Every character of a full editor takes at most three bytes in UTF-8.
constexpr std::size_t MaxCopySize = 3 * EditorCapacity + 2 * MaxFileNameLength + 64;
// A temporary file untouched for this long belongs to a write that will never end.
constexpr qint64 StaleTemporarySeconds = 15 * 60;

std::string SlotFile(const std::string& folder, int slot, const char* extension) {
    return folder + "recovery-" + std::to_string(slot) + extension;
}

// The name is one line of the copy: a line break in it would end it early.
std::string OneLine(std::string name) {
    for (char& c : name)
        if (c == '\r' || c == '\n') c = '?';
    return name;
}

std::string CopyBytes(const UnsavedProgram& program) {
    std::string bytes = std::string(Utf8Header) + "\r\n" + OneLine(program.fileName) + "\r\n";
    QString text = program.text;
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    bytes += text.toStdString();
    bytes += "\r\n";
    return bytes;
}

// The program a copy holds; none for a copy that is missing, empty or cannot be read.
std::optional<UnsavedProgram> ReadCopy(const std::string& path, const CodePage& oldPage) {
    const FileContents file = ReadWholeFile(path, MaxCopySize);
    if (!file.Ok()) return std::nullopt;
    std::vector<std::string> lines = SplitProgramText(file.bytes);
    if (lines.empty()) return std::nullopt;
    const bool utf8 = lines.front() == Utf8Header;
    if (utf8) lines.erase(lines.begin());
    if (lines.empty()) return std::nullopt;
    UnsavedProgram left{lines.front(), {}};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (i > 1) left.text += QLatin1Char('\n');
        left.text += utf8 ? QString::fromStdString(lines[i]) : FromBytes(lines[i], oldPage);
    }
    return left;
}

bool WriteAtomically(const std::string& path, std::string_view bytes) {
    return WriteFileAtomically(path, bytes) == WriteStatus::Written;
}
}  // namespace

LeftCopy::LeftCopy(UnsavedProgram program, std::string path, std::unique_ptr<QLockFile> lock)
    : program_(std::move(program)), path_(std::move(path)), lock_(std::move(lock)) {}
LeftCopy::~LeftCopy() = default;
LeftCopy::LeftCopy(LeftCopy&&) noexcept = default;
LeftCopy& LeftCopy::operator=(LeftCopy&&) noexcept = default;

void LeftCopy::Remove() {
    if (!path_.empty()) std::remove(path_.c_str());
    lock_.reset();  // unlocks, and the lock file goes with it
}

RecoveryCopy::RecoveryCopy(const std::string& folder, std::function<UnsavedProgram()> current, WriteFunction write)
    : current_(std::move(current)), write_(write ? std::move(write) : WriteFunction(WriteAtomically)), folder_(folder) {
    delay_.setSingleShot(true);
    delay_.setInterval(WriteDelayMs);
    connect(&delay_, &QTimer::timeout, this, &RecoveryCopy::Write);
    if (folder.empty() || !QDir().mkpath(PathText(folder))) return;
    RemoveStaleTemporaries(folder);
    for (int slot = 0; slot < Slots; ++slot) {
        auto lock = std::make_unique<QLockFile>(PathText(SlotFile(folder, slot, ".lock")));
        // Only a lock whose process has gone is stale, however long a window stays open.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) continue;
        lock_ = std::move(lock);
        path_ = SlotFile(folder, slot, ".trv");
        writer_ = std::thread([this] { WriteLoop(); });
        return;
    }
}

RecoveryCopy::~RecoveryCopy() {
    Remove();
    if (writer_.joinable()) {
        {
            std::lock_guard<std::mutex> guard(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        writer_.join();
    }
}

std::vector<LeftCopy> RecoveryCopy::TakeLeftBehind(const CodePage& oldPage) {
    std::vector<LeftCopy> copies;
    if (path_.empty()) return copies;
    if (std::optional<UnsavedProgram> own = ReadCopy(path_, oldPage)) copies.emplace_back(std::move(*own), path_, nullptr);
    for (int slot = 0; slot < Slots; ++slot) {
        const std::string path = SlotFile(folder_, slot, ".trv");
        // Taking a slot's lock writes and syncs a file: only a slot that holds a copy is
        // worth it, and start-up waits for each one.
        if (path == path_ || !QFileInfo::exists(PathText(path))) continue;
        auto lock = std::make_unique<QLockFile>(PathText(SlotFile(folder_, slot, ".lock")));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) continue;  // a running window's copy is its own
        if (std::optional<UnsavedProgram> left = ReadCopy(path, oldPage))
            copies.emplace_back(std::move(*left), path, std::move(lock));
    }
    return copies;
}

void RecoveryCopy::ProgramChanged() {
    if (!path_.empty() && !delay_.isActive()) delay_.start();
}

void RecoveryCopy::Remove() {
    delay_.stop();
    if (path_.empty()) return;
    std::lock_guard<std::mutex> guard(mutex_);
    waiting_.reset();
    std::lock_guard<std::mutex> noWrite(writing_);
    std::remove(path_.c_str());
}

void RecoveryCopy::Write() {
    delay_.stop();
    if (path_.empty()) return;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        waiting_ = current_();  // QString shares the text: the snapshot costs no copy here
    }
    wake_.notify_one();
}

// A copy that cannot be written is not reported: it is a safety net, and the pupil can go on
// working (and save) as before.
void RecoveryCopy::WriteLoop() {
    for (;;) {
        std::unique_lock<std::mutex> guard(mutex_);
        wake_.wait(guard, [this] { return stopping_ || waiting_; });
        if (stopping_) return;
        const UnsavedProgram program = std::move(*waiting_);
        waiting_.reset();
        // Taken before the snapshot is let go of, so that a removal waits for this write.
        std::unique_lock<std::mutex> writing(writing_);
        guard.unlock();
        write_(path_, CopyBytes(program));
    }
}

void RemoveStaleTemporaries(const std::string& folder) {
    const QDir dir(PathText(folder));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QFileInfoList temporaries = dir.entryInfoList({QStringLiteral(".tarvo-??????")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : temporaries)
        if (!file.isSymLink() && file.lastModified().secsTo(now) > StaleTemporarySeconds) QFile::remove(file.filePath());
}

}  // namespace tarvo
