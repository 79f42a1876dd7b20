#pragma once

class QWidget;

namespace tarvo {

struct LanguageTexts;

// What the pupil wants done with a program written in another language's words.
enum class ProgramLanguageAnswer { Rewrite, Switch, Leave };

// Asks, in the applied language's words, whether to rewrite the program in them or to switch
// to the program's language; Return rewrites, Escape and the close box leave it as it is.
ProgramLanguageAnswer AskAboutProgramLanguage(QWidget* parent, const LanguageTexts& applied,
                                              const LanguageTexts& programs);

}  // namespace tarvo
