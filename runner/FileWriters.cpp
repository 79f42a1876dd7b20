/*
 * Writes files on a single worker thread, which the first Write starts. Write queues a numbered
 * job under the mutex. Work takes every queued job at once as one round, commits the round as one
 * AtomicWriteBatch outside the lock, then records each failure with its job number. Failures sorts
 * by that number and can wait until every job given has been counted done. The destructor sets
 * closing_ and joins, but the worker first finishes any jobs still queued.
 */
#include "runner/FileWriters.h"

#include <algorithm>

#include "core/io/AtomicWrite.h"

namespace tarvo {

FileWriters::~FileWriters() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closing_ = true;
    }
    jobsWaiting_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void FileWriters::Write(std::string path, std::string bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({given_++, std::move(path), std::move(bytes)});
        // The thread is started under the lock, so two first writers cannot both start one.
        if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
    }
    jobsWaiting_.notify_one();
}

void FileWriters::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        jobsWaiting_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
        // The worker returns only when it is closing and no job is left, so every write given
        // before destruction is still carried out.
        if (jobs_.empty()) return;
        std::deque<Job> round;
        round.swap(jobs_);
        lock.unlock();
        AtomicWriteBatch batch;
        for (const Job& job : round)
            if (!job.bytes.empty()) batch.Add(job.path, job.bytes);
        const std::vector<WriteStatus> statuses = batch.Commit();
        lock.lock();
        auto status = statuses.begin();
        // Jobs with empty bytes never entered the batch, so the status iterator advances only for
        // the others; an empty job always counts as a failure.
        for (const Job& job : round)
            if (job.bytes.empty() || *status++ != WriteStatus::Written)
                failures_.emplace_back(job.number, "cannot write " + job.path);
        done_ += round.size();
        jobsDone_.notify_all();
    }
}

std::vector<std::string> FileWriters::Failures(bool wait) {
    std::unique_lock<std::mutex> lock(mutex_);
    // done_ reaches given_ only once every round given so far has been committed.
    if (wait) jobsDone_.wait(lock, [this] { return done_ == given_; });
    std::sort(failures_.begin(), failures_.end());
    std::vector<std::string> reasons;
    for (auto& failure : failures_) reasons.push_back(std::move(failure.second));
    failures_.clear();
    return reasons;
}

}  // namespace tarvo
