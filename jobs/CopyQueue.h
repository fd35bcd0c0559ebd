#pragma once

#include "JobResult.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

// What the copying of one job's textures came to.
struct CopyTally {
    int copied = 0;
    int alreadyPresent = 0;
    std::vector<FileProblem> failures; // one per file, sorted by file
};

// Copies files on worker threads while the job goes on finding more (see
// copyNewFile). The queue is bounded, so memory stays flat however many
// files there are. A stop drops what is queued and ends the copies in hand.
class CopyQueue {
public:
    explicit CopyQueue(std::stop_token stop);
    ~CopyQueue();
    CopyQueue(const CopyQueue &) = delete;
    CopyQueue &operator=(const CopyQueue &) = delete;

    // Waits while the queue is full.
    void add(std::filesystem::path source, std::filesystem::path target);
    // Waits until every file added has been copied (or failed) and tells how it went.
    CopyTally finish();

private:
    void work(std::stop_token workerStop);

    std::stop_token m_stop;
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<std::pair<std::filesystem::path, std::filesystem::path>> m_pending;
    int m_busy = 0;
    CopyTally m_tally;
    std::vector<std::jthread> m_workers;
};
