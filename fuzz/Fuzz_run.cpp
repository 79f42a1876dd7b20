// Any vocabulary and any program: checked and run with a budget of pauses, without a crash,
// undefined behaviour or unbounded memory; the nesting depth always comes back.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/program/ProgramText.h"
#include "core/language/RunControl.h"

namespace {

// Keyword-like texts and an empty one, so vocabularies often get familiar words, empty words, or
// two slots that share one word.
const char* const kWords[] = {"STEP", "JUMP", "ROTATE", "REPEAT", "END", "PROCEDURE", "EXECUTE", "WHILE",
                              "IF",   "ELSE", "TIMES",  "THEN",   "EDGE", "LINE",      "NOT",     ""};

// One bool decides between any string of up to 24 bytes and an entry of kWords. The last index is
// the count minus one: 15 for 16 entries.
std::string Pick(FuzzedDataProvider& in) {
    if (in.ConsumeBool()) return in.ConsumeRandomLengthString(24);
    return kWords[in.ConsumeIntegralInRange<std::size_t>(0, sizeof kWords / sizeof kWords[0] - 1)];
}

class BudgetHost : public tarvo::FixedLinesHost {
public:
    BudgetHost(tarvo::Session& s, const std::vector<std::string>& lines) : FixedLinesHost(lines), session_(s) {}
    // A pause outside 0..300 aborts. Each pause or idle counts toward 3000, at which Stop ends
    // even an endless program.
    void Yield(int pause) override {
        if (pause < 0 || pause > 300) std::abort();
        Spend();
    }
    void Idle() override { Spend(); }

private:
    void Spend() {
        if (++spent_ >= 3000) tarvo::Stop(session_);
    }
    tarvo::Session& session_;
    int spent_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    tarvo::KeywordValues v;
    for (std::string* value : {&v.FStep, &v.FJump, &v.FRotate, &v.FRepeat, &v.FEnd, &v.FProcedure, &v.FExecute,
                               &v.FWhile, &v.FIf, &v.FElse, &v.FTimes, &v.FThen, &v.SFProcedure, &v.SFRepeat,
                               &v.SFCycle, &v.Cond1, &v.Cond2, &v.NO_Cond})
        *value = Pick(in);
    tarvo::Session session;
    session.vocabulary.SetKeywordTexts(v);
    // The speed is drawn in 0..20, and it may change the pauses passed to Yield.
    session.run.Speed = in.ConsumeIntegralInRange<std::uint8_t>(0, 20);
    const std::vector<std::string> lines = tarvo::SplitProgramText(in.ConsumeRemainingBytesAsString());

    // Check runs first on the same session and lines, so the run starts from whatever state the
    // check leaves behind.
    tarvo::Check(session, lines);
    BudgetHost host(session, lines);
    tarvo::Execute(session, host, lines);
    const tarvo::Walker& w = session.field.GetWalker();
    // However the run ended, the nesting must be back to zero, with the walker no further than 17,
    // 21 and heading 3.
    if (session.run.NestingDepth != 0 || w.X > 17 || w.Y > 21 || w.Heading > 3) std::abort();
    return 0;
}
