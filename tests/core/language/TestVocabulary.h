/*
 * Supplies the example keyword texts every language test loads into its Vocabulary, so rows are
 * written in these words; tests that change one text copy this value first.
 */
#pragma once
#include "core/language/Vocabulary.h"

namespace tarvo {

// The made-up vocabulary the language's examples are written in.
inline KeywordValues ExampleKeywords() {
    KeywordValues v;
    v.FStep = "STEP";
    v.FJump = "JUMP";
    v.FRotate = "ROTATE";
    v.FRepeat = "REPEAT";
    v.FEnd = "END";
    v.FProcedure = "PROCEDURE";
    v.FExecute = "EXECUTE";
    v.FWhile = "WHILE";
    v.FIf = "IF";
    v.FElse = "ELSE";
    v.FTimes = "TIMES";
    v.FThen = "THEN";
    v.SFProcedure = "PROCEDURE";
    v.SFRepeat = "REPEAT";
    v.SFCycle = "WHILE";
    v.Cond1 = "EDGE";
    v.Cond2 = "LINE";
    v.NO_Cond = "NOT";
    return v;
}

}  // namespace tarvo
