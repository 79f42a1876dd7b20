#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QTimer>

class QLockFile;

namespace tarvo {

// A program with unsaved changes, as a recovery copy holds it: the name shown in the title
// and the program's lines.
struct UnsavedProgram {
    std::string fileName;
    std::vector<std::string> lines;
};

// A copy of the program with unsaved changes, kept in the user's data folder so that a
// program that ends without a clean exit (killed, a power cut) is not lost: the next start
// finds the copy and can offer it back. The copy is written a short time after a change, all
// or nothing, and removed when the program is saved or given up and when the window ends
// normally.
//
// Each running window holds a slot of its own (recovery-N.trv beside a lock file
// recovery-N.lock), so that two programs open at once never write over each other's copy.
// A slot whose lock is held by a process that no longer runs is free, and the copy found in
// it is the one left behind.
class RecoveryCopy : public QObject {
    Q_OBJECT

public:
    // folder: the user's data folder for Tarvo, ending in "/"; empty (no home) keeps no copy.
    // current: the program as it stands, asked when the copy is written.
    RecoveryCopy(const std::string& folder, std::function<UnsavedProgram()> current);
    // A normal end: the copy goes, and the slot is freed.
    ~RecoveryCopy() override;
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;

    // The copy that a process which ended without a clean exit left in this slot.
    std::optional<UnsavedProgram> LeftBehind() const;
    // The program has changed: the copy is written at the latest this long after the first
    // change that is not in it yet.
    void ProgramChanged();
    // Writes the copy at once.
    void Write();
    // Nothing is left to recover: the program was saved, given up, or is unchanged again.
    void Remove();

    // The copy's file; empty when no copy is kept.
    const std::string& Path() const { return path_; }
    static constexpr int WriteDelayMs = 1000;

private:
    std::function<UnsavedProgram()> current_;
    std::unique_ptr<QLockFile> lock_;
    std::string path_;
    QTimer delay_;
};

}  // namespace tarvo
