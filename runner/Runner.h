#pragma once
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvo {

class PictureRecord;

// A picture of a run as the files it is written to.
struct PictureBytes {
    std::string png, svg;  // each empty when not asked for or when it could not be encoded
};

// What needs the toolkit's drawing and fonts: the pictures of runs and the measuring of a
// language's texts. The runner itself stays free of it and starts fast; a drawing is made
// only when a run asks for one.
class Drawing {
public:
    virtual ~Drawing() = default;
    // Gets ready for the first request, which is then answered sooner.
    virtual void Prepare() {}
    // Asks for a picture; the pictures asked for come back in the same order, so that the
    // runner can go on with its next program while one is drawn. False, and none back, when
    // the drawing cannot be reached.
    virtual bool Ask(const PictureRecord& picture, bool png, bool svg) = 0;
    virtual std::optional<PictureBytes> Take() = 0;
    // The texts of the language file that do not fit the controls they are shown in, one
    // sentence each in the language's code page; none when they cannot be measured.
    virtual std::optional<std::vector<std::string>> TextsThatDoNotFit(const std::string& languagePath) = 0;
};

// Makes the drawing; null when the build has none.
using DrawingFactory = std::unique_ptr<Drawing> (*)();

// The whole headless runner: arguments in, report out, exit status back (0 finished,
// 1 any other outcome, 2 a usage error or an unreadable file).
int RunnerMain(const std::vector<std::string>& args, const std::string& appFolder, std::ostream& out,
               std::ostream& err, DrawingFactory drawing = nullptr);

// The folder of the running executable, ending in "/".
std::string ExecutableFolder();

}  // namespace tarvo
