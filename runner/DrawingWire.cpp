/*
 * Frames messages as fields written as decimal length, colon, then the bytes. AppendField builds a
 * message, SendAll writes it whole, and WireReader reads fields back from a descriptor, keeping
 * unread bytes buffered between calls.
 */
#include "runner/DrawingWire.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace tarvo {

namespace {

// A picture is a few kilobytes; a field far beyond any is a broken stream.
constexpr std::size_t kLargestField = 64u << 20;

}  // namespace

// "abc" becomes "3:abc"; an empty field becomes "0:".
void AppendField(std::string& message, std::string_view field) {
    message += std::to_string(field.size());
    message += ':';
    message += field;
}

bool SendAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        // Standard input and output may be a pipe rather than a socket, so plain write is used
        // there.
        if (n < 0 && errno == ENOTSOCK) n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool WireReader::Fill() {
    // Consumed bytes are dropped before reading more, so the buffer holds only unread data.
    if (at_ > 0) {
        buffer_.erase(0, at_);
        at_ = 0;
    }
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        buffer_.append(chunk, static_cast<std::size_t>(n));
        return true;
    }
}

bool WireReader::Next(std::string& field) {
    std::size_t colon;
    // Over 20 bytes without a colon cannot be a length prefix, so the stream is taken as broken.
    while ((colon = buffer_.find(':', at_)) == std::string::npos)
        if (buffer_.size() - at_ > 20 || !Fill()) return false;
    std::size_t length = 0;
    for (std::size_t i = at_; i < colon; ++i) {
        // Checking the bound before each multiply keeps the length from overflowing.
        if (buffer_[i] < '0' || buffer_[i] > '9' || length > kLargestField) return false;
        length = length * 10 + static_cast<std::size_t>(buffer_[i] - '0');
    }
    if (colon == at_ || length > kLargestField) return false;
    while (buffer_.size() - (colon + 1) < length) {
        // Fill erases the consumed prefix and resets at_ to 0, so the colon's position is kept
        // relative to at_.
        const std::size_t offset = colon - at_;
        if (!Fill()) return false;
        colon = at_ + offset;
    }
    field.assign(buffer_, colon + 1, length);
    at_ = colon + 1 + length;
    return true;
}

}  // namespace tarvo
