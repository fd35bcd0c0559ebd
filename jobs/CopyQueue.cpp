/*
 * Copies files on a fixed set of worker threads fed from one bounded queue. One mutex guards the
 * queue, the busy count, the tally and the stop flag; one condition variable serves add, work and
 * finish, so a change wakes all waiters to test their own conditions. Call finish before
 * destruction if every queued copy is to be made.
 */
#include "CopyQueue.h"

#include "FileCopy.h"
#include "Workers.h"


namespace {

constexpr size_t kMaxPending = 1024;

} // namespace

CopyQueue::CopyQueue()
{
    for (unsigned i = 0; i < workerCount(); ++i)
        m_workers.emplace_back(&CopyQueue::work, this);
}

CopyQueue::~CopyQueue()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Drops the copies not yet begun; a worker in the middle of one completes it before its
        // join returns.
        m_pending.clear();
    }
    m_changed.notify_all();
    for (std::thread &worker : m_workers)
        worker.join();
}

void CopyQueue::add(const QString &source, const QString &target)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_pending.size() < kMaxPending; });
    m_pending.emplace_back(source, target);
    m_changed.notify_all();
}

void CopyQueue::work()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_stopping || !m_pending.empty(); });
        if (m_pending.empty())
            return;
        const auto [source, target] = std::move(m_pending.front());
        m_pending.pop_front();
        // Raised under the same lock that took the pair, so finish cannot see an empty queue and
        // no busy worker while this copy is still to be made.
        ++m_busy;
        m_changed.notify_all();
        lock.unlock();
        QString error;
        const CopyResult result = copyNewFile(source, target, &error);
        lock.lock();
        --m_busy;
        if (result == CopyResult::Copied)
            ++m_tally.copied;
        else if (result == CopyResult::AlreadyPresent)
            ++m_tally.alreadyPresent;
        else
            m_tally.failures.append(error);
        m_changed.notify_all();
    }
}

CopyTally CopyQueue::finish()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_pending.empty() && m_busy == 0; });
    m_tally.failures.sort(); // the same order whichever worker got there first
    return m_tally;
}
