/*
 * LessonOrder sorts the folder's task names, then moves those named in lesson.ini to the front.
 * SolvedTasks loads its set of paths once, when it is built; each Add that brings in a new path
 * rewrites the whole file.
 */
#include "core/program/Lesson.h"

#include <algorithm>

#include "core/io/AtomicWrite.h"
#include "core/io/Files.h"
#include "core/io/WholeFile.h"
#include "core/localisation/IniFile.h"

namespace tarvo {

namespace {
// Far more than a pupil solves in a school year; a larger file is not ours.
constexpr std::size_t MaxSolvedFileSize = 1024 * 1024;
}  // namespace

std::vector<std::string> LessonOrder(std::vector<std::string> fileNames, const std::string& lessonIni) {
    std::sort(fileNames.begin(), fileNames.end());
    if (lessonIni.empty()) return fileNames;
    const IniFile ini(IniFile::FromText{}, lessonIni);
    std::vector<std::string> order;
    // The list ends at the first missing number: with Task1, Task2 and Task4, Task4 is never read.
    for (int n = 1;; ++n) {
        const std::string key = "Task" + std::to_string(n);
        if (!ini.HasKey("Lesson", key)) break;
        const std::string name = ini.ReadString("Lesson", key);
        const auto found = std::find(fileNames.begin(), fileNames.end(), name);
        // A name the folder lacks is skipped. A name given twice is skipped the second time, since
        // the first match was already erased.
        if (found == fileNames.end()) continue;
        order.push_back(name);
        fileNames.erase(found);
    }
    // The unnamed files follow in sorted order: files a, b, c with Task1=c give c, a, b.
    order.insert(order.end(), fileNames.begin(), fileNames.end());
    return order;
}

SolvedTasks::SolvedTasks(std::string path) : path_(std::move(path)) {
    const FileContents file = ReadWholeFile(path_, MaxSolvedFileSize);
    if (!file.Ok()) return;
    std::size_t start = 0;
    while (start < file.bytes.size()) {
        std::size_t end = file.bytes.find('\n', start);
        if (end == std::string::npos) end = file.bytes.size();
        // Empty lines are dropped, and a last line without a newline still counts.
        if (end > start) solved_.insert(file.bytes.substr(start, end - start));
        start = end + 1;
    }
}

bool SolvedTasks::Add(const std::string& task) {
    // A path holding a newline could not be read back as one line of the file, so it is refused.
    if (task.empty() || task.find('\n') != std::string::npos) return false;
    // A task that is already solved needs no write and counts as a success.
    if (!solved_.insert(task).second) return true;
    std::string bytes;
    for (const std::string& path : solved_) bytes += path + "\n";
    const std::size_t slash = path_.rfind('/');
    // The folder is made only when the path has one; slash > 0 keeps a path such as "/x" from
    // asking for an empty folder name. The write below reports any failure.
    if (slash != std::string::npos && slash > 0) MakeFolders(path_.substr(0, slash));
    return WriteFileAtomically(path_, bytes) == WriteStatus::Written;
}

}  // namespace tarvo
