#include "runner/FileWriters.h"

#include <algorithm>

#include "core/io/AtomicWrite.h"

namespace tarvo {

namespace {

// Each atomic write waits for its file to reach the disk; a batch's pictures wait side by
// side, and the runner goes on with the next programs meanwhile.
constexpr std::size_t kThreads = 16;

}  // namespace

FileWriters::~FileWriters() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closing_ = true;
    }
    jobsWaiting_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void FileWriters::Write(std::string path, std::string bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({given_++, std::move(path), std::move(bytes)});
        if (threads_.size() < kThreads && threads_.size() < given_ - done_) threads_.emplace_back([this] { Work(); });
    }
    jobsWaiting_.notify_one();
}

void FileWriters::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        jobsWaiting_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        const bool written = !job.bytes.empty() && WriteFileAtomically(job.path, job.bytes) == WriteStatus::Written;
        lock.lock();
        if (!written) failures_.emplace_back(job.number, "cannot write " + job.path);
        ++done_;
        jobsDone_.notify_all();
    }
}

std::vector<std::string> FileWriters::Failures(bool wait) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wait) jobsDone_.wait(lock, [this] { return done_ == given_; });
    std::sort(failures_.begin(), failures_.end());
    std::vector<std::string> reasons;
    for (auto& failure : failures_) reasons.push_back(std::move(failure.second));
    failures_.clear();
    return reasons;
}

}  // namespace tarvo
