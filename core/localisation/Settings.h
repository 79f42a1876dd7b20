#pragma once
#include <optional>
#include <string>

namespace tarvo {

// Where the user's choices are kept: the language, and whatever else is remembered from one
// start to the next. A program that runs from a folder of its own that it may write (the
// build folder, a portable copy on a USB stick) keeps them in its catalogue, as it always
// has. An installed program, or a copy whose folder may not be written, only reads its
// catalogue: the choices go to settings.ini in the user's configuration folder, and what the
// catalogue says serves as the default that the user's own file overrides (so an
// administrator can set a school's language in the shipped catalogue).
class Settings {
public:
    // dataFolder: where the Language folder lies (see DataFolder), ending in "/";
    // besideProgram: whether that is the executable's own folder; userConfigFolder: the
    // user's configuration folder for Tarvo (see FindUserFolders), may be empty.
    Settings(std::string dataFolder, bool besideProgram, std::string userConfigFolder);

    // The file that Write changes, and whether it is the program's own catalogue.
    const std::string& File() const { return file_; }
    bool InCatalogue() const { return inCatalogue_; }

    // The value the user's file gives, else the catalogue's; nothing when neither has the key.
    std::optional<std::string> Read(const std::string& section, const std::string& key) const;
    // Writes the key into File() atomically, making the user's folder first when needed.
    // Throws IniWriteError ("Unable to write to %s") when the write is refused.
    void Write(const std::string& section, const std::string& key, const std::string& value) const;

    // The language chosen last (Current/Lang), as written; nothing before the first choice.
    std::optional<std::string> SavedLanguageText() const { return Read("Current", "Lang"); }
    void SaveLanguage(int n) const { Write("Current", "Lang", std::to_string(n)); }

private:
    std::string catalogue_;
    std::string file_;
    bool inCatalogue_ = false;
};

}  // namespace tarvo
