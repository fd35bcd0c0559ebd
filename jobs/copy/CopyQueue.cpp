#include "copy/CopyQueue.h"

#include "Workers.h"
#include "copy/CopyDecision.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxPending = 1024;

// A worker's batch is flushed at this many files or bytes: enough to share
// one flush of the disk's journal, few enough to keep the open files (two
// batches' a worker: one filled, one flushed) and the unflushed bytes small.
constexpr std::size_t kBatchFiles = 16;
constexpr std::uint64_t kBatchBytes = std::uint64_t(64) << 20;

bool isFull(const std::vector<PendingCopy> &batch)
{
    std::uint64_t bytes = 0;
    for (const PendingCopy &copy : batch)
        bytes += copy.size();
    return batch.size() >= kBatchFiles || bytes >= kBatchBytes;
}

} // namespace

CopyQueue::CopyQueue(std::filesystem::path sourceDir, std::filesystem::path targetDir, DifferingTargets differing,
    FileRecords records, std::stop_token stop, BeforeFlush beforeFlush)
    : m_sourceDir(std::move(sourceDir))
    , m_targetDir(std::move(targetDir))
    , m_differing(differing)
    , m_records(records)
    , m_stop(std::move(stop))
    , m_beforeFlush(std::move(beforeFlush))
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
    ++m_progress.filesAdded;
    m_changed.notify_all();
}

void CopyQueue::work(std::stop_token workerStop)
{
    std::vector<PendingCopy> batch; // filled, waiting to be flushed together
    std::optional<BatchFlush> flushing; // the batch before it
    std::unique_lock lock(m_mutex);
    while (!isOver(workerStop)) {
        // A batch is not held while the queue is empty: its files would wait for no gain.
        const bool batchReady = !batch.empty() && (isFull(batch) || m_pending.empty());
        if (flushing && (batchReady || flushing->ended())) {
            lock.unlock();
            if (placeBatch(*flushing)) // else stopped: the batch is dropped below
                flushing.reset();
            lock.lock();
        } else if (batchReady) {
            lock.unlock();
            flushing.emplace(std::exchange(batch, {}), m_stop, m_beforeFlush);
            lock.lock();
        } else if (!m_pending.empty()) {
            const std::filesystem::path relative = std::move(m_pending.front());
            m_pending.pop_front();
            ++m_busy;
            m_changed.notify_all();
            lock.unlock();
            const std::optional<Ended> ended = start(relative, batch);
            lock.lock();
            if (ended) {
                --m_busy;
                count(relative, *ended);
                m_changed.notify_all();
            }
        } else {
            // Until a new file, the flush's end or the queue's; a flush's end is seen at the next look.
            waitUnlessStopped(m_changed, lock, workerStop,
                [&] { return !m_pending.empty() || isOver(workerStop) || (flushing && flushing->ended()); });
        }
    }
    // A queue going away leaves what is pending, as a stopped job does.
    lock.unlock();
    drop(batch, flushing);
}

void CopyQueue::drop(std::vector<PendingCopy> &batch, std::optional<BatchFlush> &flushing)
{
    const int dropped = int(batch.size() + (flushing ? flushing->size() : 0));
    batch.clear();
    flushing.reset();
    const std::lock_guard lock(m_mutex);
    m_busy -= dropped;
    m_changed.notify_all();
}

bool CopyQueue::isOver(const std::stop_token &workerStop) const
{
    return workerStop.stop_requested() || m_stop.stop_requested() || m_tally.noRoom;
}

std::optional<CopyQueue::Ended> CopyQueue::start(const std::filesystem::path &relative, std::vector<PendingCopy> &batch)
{
    const std::filesystem::path source = m_sourceDir / relative;
    const TargetPlace target{m_targetDir, relative};
    CopyFailure failure;
    try {
        const std::optional<CopyStep> step = decideCopy(source, target, m_differing, failure);
        if (!step)
            return Ended{CopyOutcome::Failed, std::move(failure)};
        if (*step == CopyStep::KeepPresent || *step == CopyStep::KeepDiffering)
            return Ended{
                *step == CopyStep::KeepPresent ? CopyOutcome::AlreadyPresent : CopyOutcome::DiffersFromSource, {}};
        std::optional<PendingCopy> pending;
        const Placing placing = *step == CopyStep::Replace ? Placing::Replace : Placing::New;
        const auto tellPiece = [&](std::uint64_t copied, std::uint64_t size) {
            pieceCopied(relative, copied, std::max(copied, size)); // a source that grew meanwhile: as far as read
        };
        const CopyOutcome filled = PendingCopy::fill(
            source, target, placing, m_stop, pending, failure, {.wayChecked = {}, .afterPiece = tellPiece});
        if (filled != CopyOutcome::Copied)
            return Ended{filled, std::move(failure)};
        batch.push_back(std::move(*pending));
        return std::nullopt;
    } catch (const std::exception &exception) { // out of memory for a path, say: that file fails
        return Ended{CopyOutcome::Failed, {CopySide::Source, source, SystemError::because(exception.what())}};
    }
}

bool CopyQueue::placeBatch(BatchFlush &flushing)
{
    std::optional<std::vector<PendingCopy>> flushed = flushing.take();
    if (!flushed)
        return false;
    std::vector<std::pair<std::filesystem::path, Ended>> ended;
    for (PendingCopy &copy : *flushed) {
        CopyFailure failure;
        const CopyOutcome outcome = copy.place(failure);
        ended.emplace_back(copy.target().relative, Ended{outcome, std::move(failure), copy.size()});
    }
    flushed->clear();
    const std::lock_guard lock(m_mutex);
    for (const auto &[relative, end] : ended)
        count(relative, end);
    m_busy -= int(ended.size());
    m_changed.notify_all();
    return true;
}

void CopyQueue::pieceCopied(const std::filesystem::path &relative, std::uint64_t done, std::uint64_t total)
{
    const std::lock_guard lock(m_mutex);
    m_progress.file = relative;
    m_progress.bytesDone = done;
    m_progress.bytesTotal = total;
}

void CopyQueue::count(const std::filesystem::path &relative, const Ended &ended)
{
    ++m_progress.filesEnded;
    record(relative, ended);
    switch (ended.outcome) {
    case CopyOutcome::Copied:
        ++m_tally.copied;
        break;
    case CopyOutcome::Updated:
        ++m_tally.updated;
        break;
    case CopyOutcome::AlreadyPresent:
        ++m_tally.alreadyPresent;
        break;
    case CopyOutcome::DiffersFromSource:
        m_tally.differing.push_back(relative);
        break;
    case CopyOutcome::Failed:
        if (ended.failure.error.leavesNoRoom()) {
            m_tally.noRoom = m_tally.noRoom.value_or(ended.failure.error); // the first one tells
            break;
        }
        m_tally.failures.push_back(copyProblem(ended.failure));
        m_tally.failedFiles.emplace(relative, ended.failure.side);
        break;
    case CopyOutcome::Stopped:
        break;
    }
}

void CopyQueue::record(const std::filesystem::path &relative, const Ended &ended)
{
    if (m_records == FileRecords::CountsOnly)
        return;
    using State = PlannedFile::State;
    const auto keep = [&](State state) { m_tally.files.push_back({{relative, ended.size}, state}); };
    switch (ended.outcome) {
    case CopyOutcome::Copied:
        return keep(State::ToCopy);
    case CopyOutcome::Updated:
        return keep(State::ToUpdate);
    case CopyOutcome::AlreadyPresent:
        return keep(State::Present);
    case CopyOutcome::DiffersFromSource:
        return keep(State::DiffersFromSource);
    case CopyOutcome::Failed:
        return keep(ended.failure.side == CopySide::Source ? State::Unreadable : State::Blocked);
    case CopyOutcome::Stopped:
        break;
    }
}

CopyTally CopyQueue::finish(const TellCopying &tell)
{
    std::unique_lock lock(m_mutex);
    // A stop, or no room left, drops what is pending; the copies in hand end (soon) and are counted.
    while (m_busy > 0 || !(m_pending.empty() || m_stop.stop_requested() || m_tally.noRoom)) {
        m_changed.wait_for(lock, kStopPollInterval);
        if (tell && !m_progress.file.empty()) {
            const CopyProgress progress = m_progress;
            lock.unlock(); // the copies go on while it is told
            tell(progress);
            lock.lock();
        }
    }
    // The same order whichever worker got there first.
    std::sort(m_tally.failures.begin(), m_tally.failures.end(),
        [](const Problem &a, const Problem &b) { return a.path < b.path; });
    std::sort(m_tally.differing.begin(), m_tally.differing.end());
    sortByPath(m_tally.files);
    return m_tally;
}
