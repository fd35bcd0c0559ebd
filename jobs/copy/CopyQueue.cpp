#include "copy/CopyQueue.h"

#include "Workers.h"
#include "copy/CopyDecision.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxPending = 1024;

// Copies filled and not yet placed: enough for a group to fill while the
// one before is flushed, however slow the disk, few enough to keep the
// unflushed bytes of a group small.
constexpr std::size_t kMostUnplaced = 4096;
// Open files left to the rest of the program.
constexpr std::size_t kOtherOpenFiles = 256;

// Each copy filled holds its file and its folder open.
std::size_t mostUnplaced()
{
    const std::size_t allowed = openFilesAllowed();
    return std::clamp(allowed > kOtherOpenFiles ? (allowed - kOtherOpenFiles) / 2 : 0, std::size_t(16), kMostUnplaced);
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
    , m_mostUnplaced(mostUnplaced())
{
    for (unsigned i = 0; i < workerCount(); ++i)
        m_workers.emplace_back([this](std::stop_token workerStop) { work(workerStop); });
    m_flusher = std::jthread([this](std::stop_token flusherStop) { flushGroups(flusherStop); });
}

CopyQueue::~CopyQueue()
{
    {
        const std::lock_guard lock(m_mutex); // so that no thread misses the wake-up between its look and its wait
        for (std::jthread &worker : m_workers)
            worker.request_stop();
        m_flusher.request_stop();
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
    std::unique_lock lock(m_mutex);
    while (!isOver(workerStop)) {
        if (m_pending.empty() || m_unplaced >= m_mostUnplaced) {
            waitUnlessStopped(m_changed, lock, workerStop,
                [&] { return (!m_pending.empty() && m_unplaced < m_mostUnplaced) || isOver(workerStop); });
            continue;
        }
        const std::filesystem::path relative = std::move(m_pending.front());
        m_pending.pop_front();
        ++m_busy;
        m_changed.notify_all();
        lock.unlock();
        std::optional<PendingCopy> filled;
        const std::optional<Ended> ended = start(relative, filled);
        if (filled)
            handOver(std::move(*filled));
        lock.lock();
        if (ended) {
            --m_busy;
            count(relative, *ended);
            m_changed.notify_all();
        }
    }
}

void CopyQueue::handOver(PendingCopy filled)
{
    const std::lock_guard lock(m_mutex);
    if (m_stop.stop_requested() || m_tally.noRoom) {
        --m_busy; // dropped as it leaves this scope: its temporary goes with it
        m_changed.notify_all();
        return;
    }
    m_filled.push_back(std::move(filled));
    ++m_unplaced;
    m_changed.notify_all();
}

void CopyQueue::flushGroups(std::stop_token flusherStop)
{
    std::unique_lock lock(m_mutex);
    std::optional<BatchFlush> flushing;
    while (!isOver(flusherStop)) {
        if (!flushing && m_filled.empty()) {
            waitUnlessStopped(m_changed, lock, flusherStop, [&] { return !m_filled.empty() || isOver(flusherStop); });
            continue;
        }
        if (!flushing)
            flushing.emplace(std::exchange(m_filled, {}), m_stop, m_beforeFlush);
        lock.unlock();
        std::optional<std::vector<PendingCopy>> flushed = flushing->take();
        lock.lock();
        if (!flushed) { // stopped
            drop(flushing);
            continue;
        }
        flushing.reset();
        // The next group's flush begins before this one's copies are moved
        // into place, so that the disk is not left idle while they are.
        if (!m_filled.empty())
            flushing.emplace(std::exchange(m_filled, {}), m_stop, m_beforeFlush);
        lock.unlock();
        placeGroup(*flushed);
        lock.lock();
    }
    // A queue going away leaves what is filled, as a stopped job does.
    drop(flushing);
    std::vector<PendingCopy> dropped = std::exchange(m_filled, {});
    PendingCopy::dropTogether(dropped);
    release(dropped.size());
}

void CopyQueue::drop(std::optional<BatchFlush> &flushing)
{
    if (!flushing)
        return;
    const std::size_t copies = flushing->size();
    flushing.reset(); // its temporary files removed before the copies are told gone
    release(copies);
}

void CopyQueue::release(std::size_t copies)
{
    m_unplaced -= copies;
    m_busy -= int(copies);
    m_changed.notify_all();
}

bool CopyQueue::isOver(const std::stop_token &threadStop) const
{
    return threadStop.stop_requested() || m_stop.stop_requested() || m_tally.noRoom;
}

std::optional<CopyQueue::Ended> CopyQueue::start(
    const std::filesystem::path &relative, std::optional<PendingCopy> &filled)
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
        const Placing placing = *step == CopyStep::Replace ? Placing::Replace : Placing::New;
        const auto tellPiece = [&](std::uint64_t copied, std::uint64_t size) {
            pieceCopied(relative, copied, std::max(copied, size)); // a source that grew meanwhile: as far as read
        };
        const CopyOutcome outcome = PendingCopy::fill(
            source, target, placing, m_stop, filled, failure, {.wayChecked = {}, .afterPiece = tellPiece});
        if (outcome != CopyOutcome::Copied)
            return Ended{outcome, std::move(failure)};
        return std::nullopt;
    } catch (const std::exception &exception) { // out of memory for a path, say: that file fails
        return Ended{CopyOutcome::Failed, {CopySide::Source, source, SystemError::because(exception.what())}};
    }
}

void CopyQueue::placeGroup(std::vector<PendingCopy> &flushed)
{
    std::vector<std::pair<std::filesystem::path, Ended>> ended;
    for (PendingCopy &copy : flushed) {
        CopyFailure failure;
        const CopyOutcome outcome = copy.place(failure);
        ended.emplace_back(copy.target().relative, Ended{outcome, std::move(failure), copy.size()});
    }
    flushed.clear();
    const std::lock_guard lock(m_mutex);
    for (const auto &[relative, end] : ended)
        count(relative, end);
    release(ended.size());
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
