#pragma once
#include <string>

#include <QString>
#include <vector>

#include "core/field/RunState.h"
#include "core/language/RunControl.h"
#include "core/language/Translation.h"
#include "core/language/Vocabulary.h"

class QPlainTextEdit;
class QWidget;

namespace tarvo {

class DesktopHost;
class LineCountGutter;
class LineMarks;
class ProgramHighlighter;
class ProgramTextEdit;
class CodePage;
struct LanguageTexts;

// The program editor, the only store of the program text. It shows the text in navy Courier,
// colours the words that the applied language makes meaningful, takes inserted lines as one
// undo step, and marks the line a run is carrying out and the line where a check or a run
// failed. Lines are the editor's logical lines: a wrapped line is one line.
class ProgramEditor {
public:
    // Creates the text control ("Memo1") at its designed place on the panel.
    ProgramEditor(QWidget& panel, const Vocabulary& vocabulary);
    ProgramEditor(const ProgramEditor&) = delete;
    ProgramEditor& operator=(const ProgramEditor&) = delete;

    const QPlainTextEdit& Text() const;
    // The code page of the applied language, which the program is written in (Latin-1 until
    // a language is applied), and the program's lines in it.
    const CodePage& Page() const;
    std::vector<std::string> Lines() const;
    bool IsEmpty() const;
    // Whether the program changed since it was made, opened or saved (undoing every change
    // makes it unchanged again).
    bool IsModified() const;
    void SetModified(bool modified);
    // The line holding the caret (the start of the selection).
    int CaretLine() const;

    // The new program: "[", two empty lines and "]", the caret on the second empty line, and
    // an undo history of its own.
    void StartNewProgram();
    // Shows the lines as the whole program text, as a file is opened.
    void ShowProgram(const std::vector<std::string>& lines);
    // The lines shown as the program, read in the code page given rather than the editor's.
    void ShowProgram(const std::vector<std::string>& lines, const CodePage& page);
    // Shows the text as the whole program, character for character (a restored copy).
    void ShowText(const QString& text);
    // The text as shown, lines ended by "\n": also what the code page cannot hold.
    QString ShownText() const;
    // Puts the lines in front of the caret's line, which moves down, so that they come out
    // in reading order above it. One undo step.
    void InsertAtCaret(const std::vector<std::string>& lines);
    // Puts the lines at the very top, then the caret at the start of caretLine. One undo step.
    void InsertAtTop(const std::vector<std::string>& lines, int caretLine);

    // Manual mode takes the editor out of use.
    void SetEditable(bool editable);
    // A program given to be read (a predict task's): the pupil reads and selects it, and nothing
    // the window offers changes it, typing, pasting, undoing or inserting a command.
    void SetReadOnly(bool readOnly);
    // The keyboard goes to the editor (when its window is not active, as soon as it is).
    void TakeFocus();
    void Copy();
    void Paste();
    void Cut();
    // The editor's own undo history: an insertion or a language's rewrite is one step.
    void Undo();
    void Redo();
    // Colours the words anew: the language that gives them meaning has changed.
    void Recolour();
    // Says, in the language's words, why a character is not taken; the program is written in
    // its code page from now on.
    void UseLanguage(const LanguageTexts& texts);
    // Whether the applied code page can store every character of the program (a change of
    // language can leave some it cannot); if not, the pupil is told which and false returned.
    bool CanBeStored();
    // Writes the program in the new language's words, changing only those words, as one undo
    // step; a program that cannot be rewritten stays as it is (see Translation). The lines are
    // the editor's as the old language's code page wrote them, read before the new language
    // was applied; the new words are shown in the applied one's.
    Translation RewriteInLanguage(const std::vector<std::string>& lines, const Vocabulary& from, const Vocabulary& to);

    // Follows a run from its start: the failing mark goes, and each command's line is marked
    // while the run is paced (the speed can change during the run) or halted.
    void FollowRun(DesktopHost& host, const RunState& run);
    // Marks the line as the one a run is at and scrolls it into view without moving the
    // caret; -1 takes the mark away.
    void MarkRunningLine(int line);
    // A crash comes from the command carried out last; an error names its line when it
    // knows it; a rejected program shows where the check stopped.
    void ShowWhereRunEnded(const RunResult& result, const DesktopHost& host);
    // A line the check could not read, else where a "[" or "]" line is one too many or
    // missing, else the first line of the first block without its closing line.
    void ShowWhereCheckStopped(const CheckReport& report);
    // The strip beside the text that shows, after a run, how often each line ran.
    void ShowLineCountGutter(bool shown);
    // The line marked as the one a run is carrying out (-1: none).
    int RunningLine() const;
    // A moment of a run: its command's line marked as running (-1: none), and the strip's
    // counts as they were then (none: blank).
    void ShowMoment(int line, std::vector<std::uint64_t> counts);

private:
    void InsertLineAt(int line, const QString& text);
    // The line a halted run will carry out next, as a screen reader reads it from the text
    // control: "Line 5: STEP" (-1: nothing).
    void SayMarkedLine(int line);

    ProgramTextEdit* text_;
    LineMarks* marks_;  // the text control's, as is the highlighter
    LineCountGutter* gutter_;  // the panel's, beside the text control
    ProgramHighlighter* highlighter_;
    QString notStoredMessage_;
    QString markedLineWords_;
};

}  // namespace tarvo
