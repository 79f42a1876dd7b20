#include <iostream>

#include "runner/Runner.h"

namespace tarvo {
#ifdef TARVO_RUNNER_PICTURES
FieldPicture* MakeFieldPicture();
#else
constexpr FieldPictureFactory MakeFieldPicture = nullptr;
#endif
}  // namespace tarvo

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return tarvo::RunnerMain(args, tarvo::ExecutableFolder(), std::cout, std::cerr, tarvo::MakeFieldPicture);
}
