#pragma once
#include "runner/Runner.h"

namespace tarvo {

// A picture drawn by the field painter the desktop's field view uses. Only in builds with the
// drawing (TARVO_RUNNER_PICTURES).
FieldPicture* MakeFieldPicture();

// The texts of the language that do not fit their controls, measured with the windows' fonts.
std::vector<std::string> MeasureLanguageTexts(const LanguageTexts& texts);

}  // namespace tarvo
