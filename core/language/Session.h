#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/Version.h"
#include "core/field/Field.h"
#include "core/field/RunState.h"
#include "core/language/Vocabulary.h"

namespace tarvo {

constexpr std::size_t MaxMessageLength = 255;
inline const char* const CrashMessage = "Whoooooooooops!!!";

// Msg1..Msg5 of the applied language, each at most 255 characters.
struct MessageTexts {
    std::array<std::string, 5> text;
    const std::string& Msg(int n) const { return text[static_cast<std::size_t>(n - 1)]; }
    void SetMsg(int n, const std::string& value) { text[static_cast<std::size_t>(n - 1)] = value.substr(0, MaxMessageLength); }

    // Why a check rejected a program, each with a "%s" for each thing it names: the word that
    // is not understood, then its line; the line that opens a block without its closing line,
    // then the closing line it needs. Empty: the rejection is not explained.
    std::string wordNotUnderstood;
    std::string blockNotClosed;
};

// Everything a running program shares: one per application, a fresh one per test.
struct Session {
    RunState run;
    Field field{run};
    Vocabulary vocabulary;
    MessageTexts messages;
    std::uint16_t CurrentLanguage = 0;
};

}  // namespace tarvo
