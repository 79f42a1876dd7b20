#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/field/Field.h"
#include "core/field/Segments.h"

namespace tarvo {

// What the pupil is asked to do: write a program that draws the target, or read a given
// program and predict its drawing before it runs.
enum class TaskKind { Draw, Predict };

// The point (and, when given, the heading) a program must end on.
struct TaskEnd {
    int x = 0, y = 0;
    std::optional<int> heading;
};

// One task as its file gives it. Texts are bytes in the code page of the language the task
// names; the program's lines are in that language's words.
struct Task {
    std::string language;  // the language file as the catalogue lists it ("English.lng"); "" when not named
    TaskKind kind = TaskKind::Draw;
    std::string title;
    std::vector<std::string> text;  // the description, a line each
    Walker start;
    SegmentSet target;
    std::optional<TaskEnd> end;
    std::optional<int> maxLines;              // at most this many program lines
    std::optional<std::uint64_t> maxCommands;  // at most this many commands carried out
    std::vector<std::string> program;          // the starter program, or the program to predict
};

// The most a task file may hold; real ones hold a few hundred bytes.
constexpr std::size_t MaxTaskFileSize = 64 * 1024;
constexpr std::size_t MaxTaskLines = 1000;  // the highest number of a Text, Path or Line key

// A task file read: the task, or the file's problems, one sentence each naming the line and
// the key ("line 4, Start: ..."). A task is given only when there are no problems.
struct TaskReading {
    std::optional<Task> task;
    std::vector<std::string> problems;
};

// The task in the text of a task file.
TaskReading ReadTaskText(const std::string& bytes);
// The task in the file at path: read whole, within MaxTaskFileSize.
TaskReading ReadTaskFile(const std::string& path);

// The text of a task file that reads back as the same task, lines ending in CR LF as the
// program files do.
std::string WriteTaskText(const Task& task);

// The target as the task file writes it: paths of moves, one a line ("0,0 E5 S2").
std::vector<std::string> TargetPaths(const SegmentSet& target);

// The program lines that a line limit counts: every line with anything but blanks in it, except
// the comment lines that begin with "//".
int CountProgramLines(const std::vector<std::string>& lines);

}  // namespace tarvo
