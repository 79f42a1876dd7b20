#pragma once
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <QObject>
#include <QString>
#include <QTimer>

class QLockFile;

namespace tarvo {

class CodePage;

// A program with unsaved changes, as a recovery copy holds it: the name shown in the title
// (the bytes of a file name) and the text exactly as the editor showed it.
struct UnsavedProgram {
    std::string fileName;
    QString text;
};

// A copy that a run of Tarvo which did not end cleanly left behind, found at a start: until
// it is taken or given up (Remove), no other window can find it.
class LeftCopy {
public:
    LeftCopy(UnsavedProgram program, std::string path, std::unique_ptr<QLockFile> lock);
    ~LeftCopy();
    LeftCopy(LeftCopy&&) noexcept;
    LeftCopy& operator=(LeftCopy&&) noexcept;

    const UnsavedProgram& Program() const { return program_; }
    // The copy is no longer needed: its file goes, and its slot is free again.
    void Remove();

private:
    UnsavedProgram program_;
    std::string path_;
    std::unique_ptr<QLockFile> lock_;  // null for the window's own slot
};

// A copy of the program with unsaved changes, kept in the user's data folder so that a
// program that ends without a clean exit (killed, a power cut) is not lost: the next start
// finds the copy and can offer it back. The copy is written a short time after a change, all
// or nothing, and removed when the program is saved or given up and when the window ends
// normally.
//
// The copy holds the text as UTF-8 behind a first line that says so, so that letters the
// applied language's code page cannot hold (left by a change of language) come back as
// they were shown. A copy without that line was written before, in the code page of the
// language applied then.
//
// Each running window holds a slot of its own (recovery-N.trv beside a lock file
// recovery-N.lock), so that two programs open at once never write over each other's copy.
// A slot whose lock is held by a process that no longer runs is free, and the copy found in
// it is the one left behind.
//
// The write, with its wait for the disk, happens on a thread of its own, so that a slow disk
// never holds up typing: the window hands over a snapshot of the text, and a snapshot that
// arrives while a write is under way replaces any that waits, so the last one is written.
class RecoveryCopy : public QObject {
    Q_OBJECT

public:
    // Writes the bytes to the file, all or nothing; false when that failed.
    using WriteFunction = std::function<bool(const std::string& path, std::string_view bytes)>;

    // folder: the user's data folder for Tarvo, ending in "/"; empty (no home) keeps no copy.
    // current: the program as it stands, asked when the copy is written.
    // write: how a copy reaches the disk (WriteFileAtomically unless given).
    RecoveryCopy(const std::string& folder, std::function<UnsavedProgram()> current, WriteFunction write = {});
    // A normal end: the copy goes, and the slot is freed.
    ~RecoveryCopy() override;
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;

    // The copies that runs which ended without a clean exit left behind and that no running
    // window holds: this window's own slot first, then every other slot whose lock is free.
    // oldPage reads a copy written before copies said how they are written.
    std::vector<LeftCopy> TakeLeftBehind(const CodePage& oldPage);
    // The program has changed: the copy is written at the latest this long after the first
    // change that is not in it yet.
    void ProgramChanged();
    // Hands the program as it stands to the writer at once.
    void Write();
    // Nothing is left to recover: the program was saved, given up, or is unchanged again. A
    // write under way ends first, so that it cannot bring the copy back.
    void Remove();

    // The copy's file; empty when no copy is kept.
    const std::string& Path() const { return path_; }
    static constexpr int WriteDelayMs = 1000;

private:
    void WriteLoop();

    std::function<UnsavedProgram()> current_;
    WriteFunction write_;
    std::string folder_;
    std::unique_ptr<QLockFile> lock_;
    std::string path_;
    QTimer delay_;

    // Shared with the writer thread.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<UnsavedProgram> waiting_;
    bool stopping_ = false;
    std::mutex writing_;  // held for the whole of each write
    std::thread writer_;
};

// Removes temporary files that an all-or-nothing write left in the folder when the process
// was killed during it: only ours (".tarvo-" and six letters), and only those untouched for
// longer than any write takes.
void RemoveStaleTemporaries(const std::string& folder);

}  // namespace tarvo
