#pragma once
#include <functional>
#include <string>

namespace tarvo {

// The folder that holds a program's Language and examples folders, given the folder of its
// executable: that folder itself when it holds a Language folder (the build tree, a copy of
// the program on a USB stick), else the share/tarvo/ folder of the prefix the program is
// installed under (<prefix>/bin/ gives <prefix>/share/tarvo/). Ends in "/".
std::string DataFolder(const std::string& executableFolder);

// Where a program's data is, and whether it lies beside the executable (a portable copy, the
// build folder) or under an installed prefix, which the program must never change.
struct ProgramPlaces {
    std::string dataFolder;  // ends in "/"
    bool besideProgram = true;
};
ProgramPlaces FindProgramPlaces(const std::string& executableFolder);

// Reads one variable of the environment; null when it is not set. The core reads none itself,
// so tests hand in an environment of their own.
using Environment = std::function<const char*(const char* name)>;
// The process's real environment.
Environment ProcessEnvironment();

// The user's own folders for Tarvo, as the XDG base directories give them, each ending in
// "/tarvo/": the configuration folder ($XDG_CONFIG_HOME, else ~/.config) for the choices that
// are remembered, and the data folder ($XDG_DATA_HOME, else ~/.local/share) for what the
// program keeps on the user's behalf. A relative XDG value is ignored, as the rules say. Empty
// when neither the variable nor HOME gives an absolute folder.
struct UserFolders {
    std::string config;
    std::string data;
};
UserFolders FindUserFolders(const Environment& environment);

}  // namespace tarvo
