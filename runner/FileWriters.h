#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tarvo {

// Writes files all or nothing, in the order given, on a thread of its own, and the runner goes
// on with its next programs meanwhile. The files given while the disk is being waited for wait
// for it together the next time, so a class's pictures wait a few times, not once each.
class FileWriters {
public:
    FileWriters() = default;
    ~FileWriters();
    FileWriters(const FileWriters&) = delete;
    FileWriters& operator=(const FileWriters&) = delete;

    void Write(std::string path, std::string bytes);
    // The reasons of the writes that failed so far, in the order the writes were given, each
    // once: with wait, after every write has ended.
    std::vector<std::string> Failures(bool wait);

private:
    struct Job {
        std::size_t number;
        std::string path, bytes;
    };
    void Work();

    std::mutex mutex_;
    std::condition_variable jobsWaiting_, jobsDone_;
    std::deque<Job> jobs_;
    std::vector<std::pair<std::size_t, std::string>> failures_;
    std::thread thread_;
    std::size_t given_ = 0, done_ = 0;
    bool closing_ = false;
};

}  // namespace tarvo
