#include <iostream>

#include "runner/Runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return tarvo::RunnerMain(args, tarvo::ExecutableFolder(), std::cout, std::cerr);
}
