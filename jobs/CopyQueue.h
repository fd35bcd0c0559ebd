#pragma once

#include <QString>
#include <QStringList>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// What the copying of one job's textures came to.
struct CopyTally {
    int copied = 0;
    int alreadyPresent = 0;
    QStringList failures; // one message per file that could not be copied
};

// Copies files on worker threads while the job goes on finding more; see
// copyNewFile for how each file is copied. The queue is bounded, so memory
// stays flat however many files there are.
class CopyQueue {
public:
    CopyQueue();
    ~CopyQueue();
    CopyQueue(const CopyQueue &) = delete;
    CopyQueue &operator=(const CopyQueue &) = delete;

    // Waits while the queue is full.
    void add(const QString &source, const QString &target);
    // Waits until every file added has been copied (or failed) and tells how it went.
    CopyTally finish();

private:
    void work();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::pair<QString, QString>> m_pending;
    int m_busy = 0;
    bool m_stopping = false;
    CopyTally m_tally;
    std::vector<std::thread> m_workers;
};
