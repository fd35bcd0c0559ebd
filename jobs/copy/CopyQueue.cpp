#include "copy/CopyQueue.h"

#include "Workers.h"
#include "platform/FileCopy.h"

#include <algorithm>

namespace {
constexpr std::size_t kMaxPending = 1024;
}

CopyQueue::CopyQueue(
    std::filesystem::path sourceDir, std::filesystem::path targetDir, DifferingTargets differing, std::stop_token stop)
    : m_sourceDir(std::move(sourceDir))
    , m_targetDir(std::move(targetDir))
    , m_differing(differing)
    , m_stop(std::move(stop))
{
    for (unsigned i = 0; i < workerCount(); ++i)
        m_workers.emplace_back([this](std::stop_token workerStop) { work(workerStop); });
}

CopyQueue::~CopyQueue()
{
    {
        const std::lock_guard lock(m_mutex); // so that no worker misses the wake-up between its look and its wait
        for (std::jthread &worker : m_workers)
            worker.request_stop();
    }
    m_changed.notify_all();
}

void CopyQueue::add(const std::filesystem::path &relative)
{
    std::unique_lock lock(m_mutex);
    if (!waitUnlessStopped(m_changed, lock, m_stop, [this] { return m_pending.size() < kMaxPending || m_tally.noRoom; })
        || m_tally.noRoom)
        return;
    m_pending.push_back(relative);
    m_changed.notify_all();
}

void CopyQueue::work(std::stop_token workerStop)
{
    std::unique_lock lock(m_mutex);
    while (true) {
        // A queue going away leaves what is pending, as a stopped job does.
        if (!waitUnlessStopped(m_changed, lock, workerStop, [this] { return !m_pending.empty(); })
            || workerStop.stop_requested() || m_stop.stop_requested() || m_tally.noRoom)
            return;
        const std::filesystem::path relative = std::move(m_pending.front());
        const std::filesystem::path source = m_sourceDir / relative;
        const std::filesystem::path target = m_targetDir / relative;
        m_pending.pop_front();
        ++m_busy;
        m_changed.notify_all();
        lock.unlock();
        SystemError error;
        CopyOutcome outcome = CopyOutcome::Failed;
        try {
            outcome = copyNewFile(source, target, m_stop, error);
            const bool there = outcome == CopyOutcome::AlreadyPresent || outcome == CopyOutcome::DiffersFromSource;
            if (there && m_differing == DifferingTargets::Replace)
                outcome = replaceDifferingFile(source, target, m_stop, error);
        } catch (const std::exception &exception) { // out of memory for a path, say: that file fails
            error = SystemError::because(exception.what());
        }
        lock.lock();
        --m_busy;
        if (outcome == CopyOutcome::Copied)
            ++m_tally.copied;
        else if (outcome == CopyOutcome::Updated)
            ++m_tally.updated;
        else if (outcome == CopyOutcome::AlreadyPresent)
            ++m_tally.alreadyPresent;
        else if (outcome == CopyOutcome::DiffersFromSource)
            m_tally.differing.push_back(relative);
        else if (outcome == CopyOutcome::Failed && error.leavesNoRoom())
            m_tally.noRoom = m_tally.noRoom.value_or(error); // the first one tells
        else if (outcome == CopyOutcome::Failed)
            m_tally.failures.push_back({Problem::Kind::FailedCopy, source, error.reason});
        m_changed.notify_all();
    }
}

CopyTally CopyQueue::finish()
{
    std::unique_lock lock(m_mutex);
    // A stop, or no room left, drops what is pending; the copies in hand end (soon) and are counted.
    while (m_busy > 0 || !(m_pending.empty() || m_stop.stop_requested() || m_tally.noRoom))
        m_changed.wait_for(lock, kStopPollInterval);
    // The same order whichever worker got there first.
    std::sort(m_tally.failures.begin(), m_tally.failures.end(),
        [](const Problem &a, const Problem &b) { return a.path < b.path; });
    std::sort(m_tally.differing.begin(), m_tally.differing.end());
    return m_tally;
}
