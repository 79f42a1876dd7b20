#include <iostream>

#include "core/localisation/Places.h"
#include "runner/Runner.h"
#ifdef TARVO_RUNNER_PICTURES
#include "runner/Pictures.h"
#endif

int main(int argc, char** argv) {
#ifdef TARVO_RUNNER_PICTURES
    constexpr tarvo::FieldPictureFactory pictures = &tarvo::MakeFieldPicture;
    constexpr tarvo::TextFitCheck textFit = &tarvo::MeasureLanguageTexts;
#else
    constexpr tarvo::FieldPictureFactory pictures = nullptr;
    constexpr tarvo::TextFitCheck textFit = nullptr;
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    return tarvo::RunnerMain(args, tarvo::DataFolder(tarvo::ExecutableFolder()), std::cout, std::cerr, pictures,
                             textFit);
}
