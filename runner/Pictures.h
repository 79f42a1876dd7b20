#pragma once
#include "runner/Runner.h"

namespace tarvo {

// A picture drawn by the field painter the desktop's field view uses. Only in builds with the
// drawing (TARVO_RUNNER_PICTURES).
FieldPicture* MakeFieldPicture();

}  // namespace tarvo
