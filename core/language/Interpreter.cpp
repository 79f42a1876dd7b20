#include "core/language/Interpreter.h"

#include <limits>
#include <optional>
#include <unordered_map>

#include "core/language/IntegerText.h"
#include "core/language/SlotTable.h"
#include "core/language/Words.h"

namespace tarvo {

namespace {

constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

struct BlockList;
using ListPtr = std::shared_ptr<const BlockList>;

// What the interpreter works out from a line of a block list. The text never changes while
// the list exists, so what comes from the text alone is worked out once; what also depends on
// the vocabulary carries the vocabulary generation it was worked out for, and is worked out
// anew when the language changes.
struct LineCache {
    // From the text alone, once split is set: NormaliseLine and SplitWords.
    std::string normalised;
    LineWords words;
    bool split = false;
    bool closesBlock = false;  // the line is "]"
    // The slot of the first word (ClassifyWord), for slotGeneration.
    int slot = NotAKeyword;
    std::uint64_t slotGeneration = kNever;
    // A repeat or while header: the body it heads and the index of its closing line, for
    // bodyGeneration.
    std::uint64_t bodyGeneration = kNever;
    ListPtr body;
    std::size_t closing = 0;
    // A then or else line of an if: its one-line branch list "[", the line, "]".
    ListPtr branch;
};

// One line of a block list, with the editor line it came from (-1: none).
struct Line {
    Line(std::string t, int origin) : text(std::move(t)), editorLine(origin) {}

    std::string text;
    int editorLine;
    mutable LineCache cache;
};

struct BlockList {
    explicit BlockList(std::vector<Line> l) : lines(std::move(l)), count(lines.size()) {}

    const std::vector<Line> lines;
    const std::size_t count;  // lines.size(), asked for every line handled
    // The index of the "[" line that opens the block, once a run has entered it: a list is
    // entered on every pass of a loop.
    mutable std::size_t opening = kUnknown;
    static constexpr std::size_t kUnknown = std::numeric_limits<std::size_t>::max();
};

void Prepare(const Line& line) {
    LineCache& cache = line.cache;
    cache.normalised = NormaliseLine(line.text);
    cache.closesBlock = cache.normalised == "]";
    SplitWords(cache.normalised, cache.words);
    cache.split = true;
}

ListPtr MakeList(std::vector<Line> body) {
    std::vector<Line> lines;
    lines.reserve(body.size() + 2);
    lines.emplace_back("[", -1);
    for (Line& line : body) lines.emplace_back(std::move(line.text), line.editorLine);
    lines.emplace_back("]", -1);
    auto list = std::make_shared<BlockList>(std::move(lines));
    list->opening = 0;
    return list;
}

// What a frame is doing: handling its lines one by one, or waiting for the compound command
// at its line (a repeat or while between passes, an if after its then branch or its else
// branch, a procedure call) to go on.
enum class Doing { Lines, Repeat, While, IfThen, IfElse, Call };

// One open block and what it is doing at its current line.
struct Frame {
    // The block: its lines, the line being handled, and whether that line carried out a
    // command (a pause follows it).
    ListPtr list;
    std::size_t p = 0;
    bool executed = false;

    // The compound command headed at p, while it is in progress.
    Doing doing = Doing::Lines;
    ListPtr body;           // a repeat's or while's body
    std::size_t after = 0;  // the command's last line: the block goes on after it

    // A repeat: the passes still to come.
    std::uint32_t remaining = 0;
    // A while or an if: its condition and the value the condition had when last tested.
    ConditionEntry condition = NoCondition;
    bool value = false;

    // A pass of a repeat or while under way, with the command count at its start: a pass that
    // carried out nothing gives the host its idle moment instead of a pause.
    bool passPending = false;
    std::uint64_t passStart = 0;
};

struct ProcedureBody {
    std::uint64_t revision;
    std::uint64_t generation;
    ListPtr body;
};

}  // namespace

struct Interpreter::Impl {
    Impl(Field& f, RunState& r, const Vocabulary& v, InterpreterHost& h) : field(f), run(r), vocabulary(v), host(h) {}

    Field& field;
    RunState& run;
    const Vocabulary& vocabulary;
    InterpreterHost& host;
    std::vector<Frame> stack;
    // Procedure bodies by name, each kept until the editor's text or the language changes.
    std::unordered_map<std::string, ProcedureBody> procedures;
    int lastEditorLine = -1;
    std::uint64_t linesHandled = 0;
    std::uint64_t commandsExecuted = 0;
    std::vector<std::uint64_t> lineCounts;

    [[noreturn]] void Fail(const std::string& text) { throw RunError(text, lastEditorLine); }

    const Line& At(const BlockList& list, std::size_t p) {
        if (p >= list.count) Fail("List index out of bounds (" + std::to_string(p) + ")");
        const Line& line = list.lines[p];
        if (!line.cache.split) Prepare(line);
        return line;
    }

    int SlotOf(const Line& line) {
        LineCache& cache = line.cache;
        const std::uint64_t generation = vocabulary.Generation();
        if (cache.slotGeneration != generation) {
            cache.slot = vocabulary.ClassifyWord(cache.words[0]);
            cache.slotGeneration = generation;
        }
        return cache.slot;
    }

    bool ConditionValue(ConditionEntry condition) const {
        switch (condition) {
            case ConditionAtEdge: return field.AtEdge();
            case ConditionNotAtEdge: return !field.AtEdge();
            case ConditionLineAhead: return field.LineAhead();
            case ConditionNoLineAhead: return !field.LineAhead();
            case NoCondition: break;
        }
        return false;
    }

    void Enter(ListPtr list) {
        ++run.NestingDepth;
        if (list->opening == BlockList::kUnknown) {
            std::size_t p = 0;
            while (At(*list, p).cache.normalised != "[") ++p;
            list->opening = p;
        }
        Frame& frame = stack.emplace_back();
        frame.p = list->opening;
        frame.list = std::move(list);
    }

    // Out of line: FinishLine, inline on every line, calls it once a block.
    [[gnu::noinline]] void Leave() {
        --run.NestingDepth;
        stack.pop_back();
    }

    // The body of a repeat or while headed at p: every line up to the matching closing line.
    // Only headers of the same kind open a level; only closing lines with its end word close one.
    void CollectBody(Frame& f, int openingSlot) {
        LineCache& header = f.list->lines[f.p].cache;
        const std::uint64_t generation = vocabulary.Generation();
        if (header.bodyGeneration == generation) {
            f.body = header.body;
            f.after = header.closing;
            return;
        }
        std::vector<Line> body;
        std::size_t p = f.p;
        for (int depth = 1;;) {
            const Line& line = At(*f.list, ++p);
            const LineWords& words = line.cache.words;
            if (OpensBlock(words, vocabulary, openingSlot)) ++depth;
            if (ClosesBlock(words, vocabulary, openingSlot)) --depth;
            if (depth == 0) break;
            body.emplace_back(line.text, line.editorLine);
        }
        header.body = MakeList(std::move(body));
        header.closing = p;
        header.bodyGeneration = generation;
        f.body = header.body;
        f.after = p;
    }

    ListPtr ProcedureFor(const std::string& name) {
        const std::uint64_t revision = host.EditorRevision();
        const std::uint64_t generation = vocabulary.Generation();
        auto found = procedures.find(name);
        if (found != procedures.end() && found->second.revision == revision &&
            found->second.generation == generation)
            return found->second.body;

        const std::string& definition = vocabulary.Keyword(SlotProcedure);
        const int count = host.EditorLineCount();
        LineWords words;
        int i = 0;
        for (; i < count; ++i) {
            SplitWords(NormaliseLine(host.EditorLine(i)), words);
            if (words[0] == definition && words[1] == name) break;
        }
        if (i == count) Fail("Procedure '" + name + "' is not defined");
        std::vector<Line> body;
        for (++i;; ++i) {
            if (i >= count) Fail("Procedure '" + name + "' has no closing line");
            std::string text = host.EditorLine(i);
            SplitWords(NormaliseLine(text), words);
            if (ClosesBlock(words, vocabulary, SlotProcedure)) break;
            body.emplace_back(std::move(text), i);
        }
        ListPtr list = MakeList(std::move(body));
        procedures[name] = ProcedureBody{revision, generation, list};
        return list;
    }

    ListPtr BranchOf(const Line& line) {
        ListPtr& branch = line.cache.branch;
        if (!branch) branch = MakeList({Line(line.text, line.editorLine)});
        return branch;
    }

    // The end of every line: move on, pause after a command, stop at the block's "]". Asked
    // for every line carried out, so it is kept inline and the bracket is tested as a flag.
    [[gnu::always_inline]] void FinishLine(Frame& f) {
        ++f.p;
        if (f.executed) {
            ++commandsExecuted;
            f.executed = false;
            host.Yield(run.PauseMs());
        }
        if (At(*f.list, f.p).cache.closesBlock) Leave();
    }

    void FinishCompound(Frame& f) {
        f.doing = Doing::Lines;
        f.p = f.after;
        f.executed = true;
        FinishLine(f);
    }

    void PassEnded(Frame& f) {
        if (!f.passPending) return;
        f.passPending = false;
        if (commandsExecuted == f.passStart) host.Idle();
    }

    void StartPass(Frame& f) {
        f.passPending = true;
        f.passStart = commandsExecuted;
        ListPtr body = f.body;
        Enter(std::move(body));
    }

    // Counts the command for its line and tells the host.
    void Carried(const Line& line, int slot, bool skipped = false) {
        if (line.editorLine >= 0) {
            const auto index = static_cast<std::size_t>(line.editorLine);
            if (index >= lineCounts.size()) lineCounts.resize(index + 1);
            ++lineCounts[index];
        }
        host.CommandCarriedOut(CarriedCommand{line.editorLine, slot, line.text, skipped});
    }

    // A paused run halts before the command at this line; false when the pupil stopped it
    // there, so that the command is not carried out.
    bool PassPause(const Line& line) {
        host.LineStarted(line.editorLine);
        host.WaitWhilePaused(run);
        if (run.StopRequested) {
            run.Aborted = true;
            return false;
        }
        run.StepGranted = false;  // this command was the step: the next one halts again
        return true;
    }

    void HandleLine(Frame& f) {
        if (run.NestingDepth == NestingLimit) run.Aborted = true;
        if (run.StopRequested) run.Aborted = true;
        if (run.Aborted) {
            Leave();
            return;
        }
        const Line& line = At(*f.list, f.p);
        ++linesHandled;
        const int slot = SlotOf(line);
        if (line.editorLine >= 0) lastEditorLine = line.editorLine;
        if (run.Paused && FactsOf(slot).command && !PassPause(line)) return Leave();
        switch (slot) {
            case SlotStep:
            case SlotJump:
            case SlotRotate: return Move(f, slot, line);
            case SlotRepeat: return StartRepeat(f, line);
            case SlotExecute: return StartCall(f, line);
            case SlotWhile: return StartWhile(f, line);
            case SlotIf: return StartIf(f, line);
            case SlotSkipToggle: run.SkipMoves = !run.SkipMoves; break;
            default: break;
        }
        FinishLine(f);
    }

    void Move(Frame& f, int slot, const Line& line) {
        host.LineStarted(line.editorLine);
        if (!run.SkipMoves) {
            if (slot == SlotStep) field.StepForward();
            else if (slot == SlotJump) field.JumpForward();
            else field.TurnClockwise();
        }
        Carried(line, slot, run.SkipMoves);
        f.executed = true;
        FinishLine(f);
    }

    void StartRepeat(Frame& f, const Line& line) {
        host.LineStarted(line.editorLine);
        const std::string& countText = line.cache.words[1];
        const std::optional<std::int32_t> count = ParseInteger(countText);
        if (!count) Fail(ConversionError(countText).what());
        CollectBody(f, SlotRepeat);
        Carried(line, SlotRepeat);
        f.remaining = static_cast<std::uint16_t>(*count);
        f.doing = Doing::Repeat;
    }

    void StartWhile(Frame& f, const Line& line) {
        host.LineStarted(line.editorLine);
        f.condition = vocabulary.MatchCondition(line.cache.words);
        CollectBody(f, SlotWhile);
        f.value = ConditionValue(f.condition);
        Carried(line, SlotWhile);
        f.doing = Doing::While;
    }

    void StartIf(Frame& f, const Line& line) {
        host.LineStarted(line.editorLine);
        f.condition = vocabulary.MatchCondition(line.cache.words);
        f.value = ConditionValue(f.condition);
        Carried(line, SlotIf);
        const Line& thenLine = At(*f.list, f.p + 1);
        f.doing = Doing::IfThen;
        if (f.value) Enter(BranchOf(thenLine));
    }

    void StartCall(Frame& f, const Line& line) {
        host.LineStarted(line.editorLine);
        const std::string name = line.cache.words[1];
        ListPtr body = ProcedureFor(name);
        Carried(line, SlotExecute);
        f.after = f.p;
        f.doing = Doing::Call;
        Enter(std::move(body));
    }

    void ContinueIf(Frame& f) {
        const Line& elseTest = At(*f.list, f.p + 2);
        if (elseTest.cache.words[0] != vocabulary.Keyword(SlotElse)) {
            f.after = f.p + 1;
            return FinishCompound(f);
        }
        const Line& elseLine = At(*f.list, f.p + 3);
        f.after = f.p + 3;
        if (f.value) return FinishCompound(f);
        f.doing = Doing::IfElse;
        Enter(BranchOf(elseLine));
    }

    // Carries out the frames above base, one line or one turn of a compound command at a time.
    void Run(std::size_t base) {
        while (stack.size() > base) Step(stack.back());
    }

    void Step(Frame& f) {
        switch (f.doing) {
            case Doing::Lines: return HandleLine(f);
            case Doing::Repeat:
                PassEnded(f);
                // Passes started after an abort would return at once without touching a line.
                if (run.Aborted) f.remaining = 0;
                if (f.remaining == 0) return FinishCompound(f);
                --f.remaining;
                return StartPass(f);
            case Doing::While:
                if (f.passPending) {
                    PassEnded(f);
                    f.value = ConditionValue(f.condition) && !run.StopRequested && !run.Aborted;
                }
                if (!f.value) return FinishCompound(f);
                return StartPass(f);
            case Doing::IfThen: return ContinueIf(f);
            case Doing::IfElse:
            case Doing::Call: return FinishCompound(f);
        }
    }
};

Interpreter::Interpreter(Field& field, RunState& run, const Vocabulary& vocabulary, InterpreterHost& host)
    : impl_(std::make_unique<Impl>(field, run, vocabulary, host)) {}

Interpreter::~Interpreter() = default;

std::uint64_t Interpreter::LinesHandled() const { return impl_->linesHandled; }
std::uint64_t Interpreter::CommandsExecuted() const { return impl_->commandsExecuted; }
const std::vector<std::uint64_t>& Interpreter::LineCounts() const { return impl_->lineCounts; }

const char* CommandName(int slot) { return FactsOf(slot).traceName; }

void Interpreter::RunBlock(const std::vector<std::string>& lines) {
    std::vector<Line> numbered;
    numbered.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) numbered.emplace_back(lines[i], static_cast<int>(i));
    auto list = std::make_shared<BlockList>(std::move(numbered));

    Impl& impl = *impl_;
    const std::size_t base = impl.stack.size();
    const std::uint16_t startDepth = impl.run.NestingDepth;
    try {
        impl.Enter(std::move(list));
        impl.Run(base);
    } catch (...) {
        impl.stack.resize(base);
        impl.run.NestingDepth = startDepth;
        throw;
    }
}

}  // namespace tarvo
