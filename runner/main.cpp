/*
 * Starts the command-line runner. It passes the arguments after the program name, the data folder
 * found from the executable's folder, the standard streams and a drawing factory to RunnerMain,
 * and returns RunnerMain's result as the exit code.
 */
#include <iostream>

#include "core/localisation/Places.h"
#include "runner/Runner.h"
#ifdef TARVO_RUNNER_PICTURES
#include "runner/DrawingHelper.h"
#endif

namespace {

#ifdef TARVO_RUNNER_PICTURES
std::unique_ptr<tarvo::Drawing> StartDrawing() {
    return std::make_unique<tarvo::DrawingHelper>(tarvo::DrawingHelperPath(tarvo::ExecutableFolder()));
}
constexpr tarvo::DrawingFactory kDrawing = &StartDrawing;
#else
// Built without TARVO_RUNNER_PICTURES, the factory handed to RunnerMain is null.
constexpr tarvo::DrawingFactory kDrawing = nullptr;
#endif

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return tarvo::RunnerMain(args, tarvo::DataFolder(tarvo::ExecutableFolder()), std::cout, std::cerr, kDrawing);
}
