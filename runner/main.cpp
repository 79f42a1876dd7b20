#include <dlfcn.h>

#include <iostream>

#include "runner/Runner.h"

namespace {

#ifdef TARVO_RUNNER_PICTURES
// The drawing lives in a module beside the runner; it is loaded at the first picture only.
tarvo::FieldPicture* MakeFieldPicture() {
    static void* module = dlopen((tarvo::ExecutableFolder() + "libtarvo_runner_pictures.so").c_str(), RTLD_NOW);
    if (!module) return nullptr;
    using Make = tarvo::FieldPicture* (*)();
    auto make = reinterpret_cast<Make>(dlsym(module, "TarvoMakeFieldPicture"));
    return make ? make() : nullptr;
}
#else
constexpr tarvo::FieldPictureFactory MakeFieldPicture = nullptr;
#endif

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return tarvo::RunnerMain(args, tarvo::ExecutableFolder(), std::cout, std::cerr, MakeFieldPicture);
}
