#include <dlfcn.h>

#include <iostream>

#include "runner/DataFolder.h"
#include "runner/Runner.h"

namespace {

#ifdef TARVO_RUNNER_PICTURES
// The drawing lives in a module beside the runner (the build tree) or in the installed
// programs' private library folder; it is loaded at the first picture only.
void* OpenPictureModule() {
    const std::string name = "libtarvo_runner_pictures.so";
    void* module = dlopen((tarvo::ExecutableFolder() + name).c_str(), RTLD_NOW);
    if (!module) module = dlopen((tarvo::ExecutableFolder() + TARVO_INSTALLED_MODULE_FOLDER "/" + name).c_str(), RTLD_NOW);
    return module;
}

tarvo::FieldPicture* MakeFieldPicture() {
    static void* module = OpenPictureModule();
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
    return tarvo::RunnerMain(args, tarvo::DataFolder(tarvo::ExecutableFolder()), std::cout, std::cerr, MakeFieldPicture);
}
