#pragma once
#include <set>
#include <string>
#include <vector>

namespace tarvo {

// The lesson file a folder of tasks may hold to give their order.
inline const char* const LessonFileName = "lesson.ini";

// The order of a lesson's tasks. fileNames are the task files of the folder (names without
// folders); lessonIni is the text of the folder's lesson file, empty when there is none. The
// lesson file lists tasks as Task1=..., Task2=... in its [Lesson] section; they come first, in
// that order, as far as they are in the folder; the files it does not name follow by file name.
std::vector<std::string> LessonOrder(std::vector<std::string> fileNames, const std::string& lessonIni);

// The tasks a pupil has solved, each by the full path of its file, kept in a small file of
// the user's, one path a line.
class SolvedTasks {
public:
    // Reads the file at path; a missing or unreadable file is an empty list.
    explicit SolvedTasks(std::string path);
    bool Has(const std::string& task) const { return solved_.count(task) != 0; }
    // Adds the task and writes the file whole, all or nothing; false when it could not be written
    // (the task stays solved for this session).
    bool Add(const std::string& task);

private:
    std::string path_;
    std::set<std::string> solved_;
};

}  // namespace tarvo
