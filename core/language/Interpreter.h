#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/field/Field.h"
#include "core/field/RunState.h"
#include "core/language/Vocabulary.h"

namespace tarvo {

// A command the run has just carried out: the editor line it came from (-1: none), its
// keyword slot (SlotStep .. SlotIf), its text as written, and whether the skip mode kept a
// move from being made. For a move the actor has already moved; for a compound command its
// count, procedure or condition has been taken and its body has not begun.
struct CarriedCommand {
    int editorLine;
    int slot;
    const std::string& text;
    bool skipped;
};

// The word the runner's trace gives a command's slot: "step", "jump", "rotate", "repeat",
// "call", "while", "if"; "" for a slot that is no command.
const char* CommandName(int slot);

// What a run needs from the program around it.
class InterpreterHost {
public:
    virtual ~InterpreterHost() = default;
    // The editor's current (logical) lines, where procedure definitions are looked up.
    virtual int EditorLineCount() const = 0;
    virtual std::string EditorLine(int index) const = 0;
    // Changes whenever the editor's text changes; procedure bodies are kept until it does.
    virtual std::uint64_t EditorRevision() const = 0;
    // After each carried-out command: let pending events run, then pause pauseMs milliseconds.
    virtual void Yield(int pauseMs) = 0;
    // A repeat or while pass that carried out nothing: a chance to handle events, no pause.
    virtual void Idle() = 0;
    // The run is about to handle the line that came from this editor line (-1: none).
    virtual void LineStarted(int /*editorLine*/) {}
    // Each carried-out command, as it is counted for its line.
    virtual void CommandCarriedOut(const CarriedCommand& /*command*/) {}
    // The run is paused before a command (LineStarted has named its line): spend the time,
    // letting the pupil act, until run.HeldByPause() is false. A host that cannot wait
    // returns at once, and the run goes on as if continued.
    virtual void WaitWhilePaused(const RunState& /*run*/) {}
};

// The lines of a program that nobody edits while it runs (a file, an example): a host that
// never waits. Hosts that count pauses or end runs build on it.
class FixedLinesHost : public InterpreterHost {
public:
    explicit FixedLinesHost(const std::vector<std::string>& lines) : lines_(lines) {}
    int EditorLineCount() const override { return static_cast<int>(lines_.size()); }
    std::string EditorLine(int index) const override { return lines_[static_cast<std::size_t>(index)]; }
    std::uint64_t EditorRevision() const override { return 0; }
    void Yield(int) override {}
    void Idle() override {}

private:
    const std::vector<std::string>& lines_;
};

// An error that ends a run, with the text the pupil sees and the editor line it came from.
class RunError : public std::runtime_error {
public:
    RunError(const std::string& text, int editorLine) : std::runtime_error(text), editorLine_(editorLine) {}
    int EditorLine() const { return editorLine_; }

private:
    int editorLine_;
};

constexpr std::uint16_t NestingLimit = 10000;

// Carries out a list of program lines. Blocks are kept on a stack of frames on the heap, so
// the nesting limit is reached without deep native recursion.
class Interpreter {
public:
    // The vocabulary is only read: a language applied during a run (between commands) governs
    // the lines that follow.
    Interpreter(Field& field, RunState& run, const Vocabulary& vocabulary, InterpreterHost& host);
    ~Interpreter();

    // Runs the block that the lines' "[" line opens. Each line remembers the editor line it
    // came from (its index here). Throws RunError; NestingDepth is restored on the way out.
    void RunBlock(const std::vector<std::string>& lines);

    // Counters for benchmarks and the runner.
    std::uint64_t LinesHandled() const;
    std::uint64_t CommandsExecuted() const;
    // How many commands each editor line has carried out so far, indexed by editor line;
    // lines past the last one that carried out a command are left out.
    const std::vector<std::uint64_t>& LineCounts() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tarvo
