#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace tarvo {

class FieldView;

// Something the runner can attach to the field to keep a picture of the run (images for
// teachers); null when the build has no drawing.
class FieldPicture {
public:
    virtual ~FieldPicture() = default;
    virtual FieldView& View() = 0;
    // Writes the picture; false with a message when the file cannot be written.
    virtual bool SavePng(const std::string& path, std::string& error) = 0;
    virtual bool SaveSvg(const std::string& path, std::string& error) = 0;
};

// Makes a new picture; null when drawing is not at hand.
using FieldPictureFactory = FieldPicture* (*)();

struct LanguageTexts;

// The language's texts that do not fit the controls they are shown in, one sentence each;
// null when the build cannot measure them (it has no fonts).
using TextFitCheck = std::vector<std::string> (*)(const LanguageTexts& texts);

// The whole headless runner: arguments in, report out, exit status back (0 finished,
// 1 any other outcome, 2 a usage error or an unreadable file).
int RunnerMain(const std::vector<std::string>& args, const std::string& appFolder, std::ostream& out,
               std::ostream& err, FieldPictureFactory pictures = nullptr, TextFitCheck textFit = nullptr);

// The folder of the running executable, ending in "/".
std::string ExecutableFolder();

}  // namespace tarvo
