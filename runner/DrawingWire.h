#pragma once
#include <string>
#include <string_view>

namespace tarvo {

// The messages between tarvo-run and its drawing helper: each a fixed list of fields, each
// field its length in decimal, a colon and its bytes, so that picture bytes need no escaping.
void AppendField(std::string& message, std::string_view field);

// Sends all the bytes; false when the other side has gone. A broken helper never raises
// SIGPIPE in the runner, whose own output may be a pipe that the user closes.
bool SendAll(int fd, std::string_view bytes);

// Reads the fields of one descriptor in turn.
class WireReader {
public:
    explicit WireReader(int fd) : fd_(fd) {}
    // False at the end of the stream or on a malformed field.
    bool Next(std::string& field);

private:
    bool Fill();

    int fd_;
    std::string buffer_;
    std::size_t at_ = 0;
};

}  // namespace tarvo
