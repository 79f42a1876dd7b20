#pragma once
#include <sys/types.h>

#include <optional>
#include <string>

#include "runner/DrawingWire.h"
#include "runner/Runner.h"

namespace tarvo {

// The drawing as a program of its own, tarvo-run-draw, which links the toolkit: started on
// the first picture or measuring, and kept for the rest of the run, so that a class's batch
// of pictures starts it once. It lives beside tarvo-run in the build folder and under
// lib/tarvo/ of an installed prefix.
class DrawingHelper : public Drawing {
public:
    explicit DrawingHelper(std::string program) : program_(std::move(program)) {}
    ~DrawingHelper() override;
    DrawingHelper(const DrawingHelper&) = delete;
    DrawingHelper& operator=(const DrawingHelper&) = delete;

    void Prepare() override { Started(); }
    bool Ask(const PictureRecord& picture, bool png, bool svg) override;
    std::optional<PictureBytes> Take() override;
    std::optional<std::vector<std::string>> TextsThatDoNotFit(const std::string& languagePath) override;

private:
    bool Started();
    bool Send(const std::string& request);
    bool Next(std::string& field);

    std::string program_;
    int socket_ = -1;
    pid_t child_ = -1;
    bool broken_ = false;
    std::optional<WireReader> answers_;
};

// Where the helper is for a runner in this folder.
std::string DrawingHelperPath(const std::string& executableFolder);

}  // namespace tarvo
