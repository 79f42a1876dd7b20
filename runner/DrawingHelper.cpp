#include "runner/DrawingHelper.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "runner/PictureRecord.h"

extern char** environ;

namespace tarvo {

DrawingHelper::~DrawingHelper() {
    if (socket_ >= 0) ::close(socket_);  // the helper sees the end of its requests and leaves
    if (child_ > 0) ::waitpid(child_, nullptr, 0);
}

// One socket carries both ways: the helper reads requests on its standard input and answers
// on its standard output, and keeps the runner's standard error for its own complaints.
bool DrawingHelper::Started() {
    if (socket_ >= 0 || broken_) return !broken_;
    broken_ = true;
    int ends[2];
    if (::access(program_.c_str(), X_OK) != 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    char* const argv[] = {program_.data(), nullptr};
    const int spawned = ::posix_spawn(&child_, program_.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    socket_ = ends[0];
    if (spawned != 0) {
        child_ = -1;
        return false;
    }
    answers_.emplace(socket_);
    broken_ = false;
    return true;
}

bool DrawingHelper::Next(std::string& field) {
    if (!broken_ && answers_->Next(field)) return true;
    broken_ = true;
    return false;
}

// A request is a few kilobytes at most and the runner reads an answer before it sends more
// than a few requests, so neither side can wait for the other to read.
bool DrawingHelper::Send(const std::string& request) {
    if (Started() && !SendAll(socket_, request)) broken_ = true;
    return !broken_;
}

bool DrawingHelper::Ask(const PictureRecord& picture, bool png, bool svg) {
    std::string request;
    AppendField(request, "picture");
    AppendField(request, std::string(png ? "png" : "") + (svg ? "svg" : ""));
    picture.AppendTo(request);
    return Send(request);
}

std::optional<PictureBytes> DrawingHelper::Take() {
    PictureBytes bytes;
    if (!Next(bytes.png) || !Next(bytes.svg)) return std::nullopt;
    return bytes;
}

std::optional<std::vector<std::string>> DrawingHelper::TextsThatDoNotFit(const std::string& languagePath) {
    std::string request;
    AppendField(request, "measure");
    AppendField(request, languagePath);
    std::string count;
    if (!Send(request) || !Next(count)) return std::nullopt;
    const unsigned long n = std::strtoul(count.c_str(), nullptr, 10);
    if (n > 10000) return std::nullopt;
    std::vector<std::string> texts(n);
    for (std::string& text : texts)
        if (!Next(text)) return std::nullopt;
    return texts;
}

std::string DrawingHelperPath(const std::string& executableFolder) {
    const std::string beside = executableFolder + "tarvo-run-draw";
    if (::access(beside.c_str(), X_OK) == 0) return beside;
    return executableFolder + "../lib/tarvo/tarvo-run-draw";
}

}  // namespace tarvo
