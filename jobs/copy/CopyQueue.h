#pragma once

#include "copy/BatchFlush.h"
#include "JobForm.h"
#include "platform/FileCopy.h"
#include "clltr.h"
#include "report/CopyPart.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

// What the copying of one job's textures came to.
struct CopyTally {
    int copied = 0;
    int updated = 0; // replaced, differing from their sources
    int alreadyPresent = 0;
    std::vector<std::filesystem::path> differing; // relative paths of targets differing from their source, sorted
    std::map<std::filesystem::path, CopySide>
        failedFiles; // relative paths of the files not copied, and the side that failed
    std::vector<Problem> failures; // one per file not copied, sorted by the path each names
    // Why the copying ended early: the target had no room left (see SystemError::leavesNoRoom).
    std::optional<SystemError> noRoom;
    // With FileRecords::EachFile: what became of every file whose copy ended, by path.
    std::vector<PlannedFile> files;
};

// Told how far the copying has got, on the thread that waits for it.
using TellCopying = std::function<void(const CopyProgress &progress)>;

// Whether a copy keeps what became of each file, or only counts.
enum class FileRecords { CountsOnly, EachFile };

// Copies files on worker threads while the job goes on finding more, each as
// decideCopy decides. The queue is bounded, so memory stays flat however
// many files there are. The copies the workers fill are flushed together,
// one group at a time on a thread of its own, each group every copy filled
// while the one before was flushed, and then moved into place: one flush of
// the disk for many files, however busy it is (see BatchFlush). A stop
// drops what is queued and ends the copies in hand, a flush under way too, removing their
// temporary files; so does a target with no room left, once, instead of
// every file failing.
class CopyQueue {
public:
    // Copies go from below sourceDir to the same place below targetDir;
    // beforeFlush is called before each group is flushed.
    CopyQueue(std::filesystem::path sourceDir, std::filesystem::path targetDir, DifferingTargets differing,
        FileRecords records, std::stop_token stop, BeforeFlush beforeFlush = {});
    ~CopyQueue();
    CopyQueue(const CopyQueue &) = delete;
    CopyQueue &operator=(const CopyQueue &) = delete;

    // Waits while the queue is full.
    void add(const std::filesystem::path &relative);
    // Waits until every file added has been copied (or failed), after a stop
    // only until the copies in hand have ended, and tells how it went; while
    // it waits, tell hears how far the copying has got every few milliseconds.
    CopyTally finish(const TellCopying &tell = {});

private:
    // What became of one file, once its copy has ended.
    struct Ended {
        CopyOutcome outcome;
        CopyFailure failure;
        std::uint64_t size = 0; // a file written: its bytes
    };

    void work(std::stop_token workerStop);
    // The flushing thread's work: each group of filled copies flushed, then
    // placed while the next group is flushed.
    void flushGroups(std::stop_token flusherStop);
    // Whether a thread is to end: the queue going away, the job stopped,
    // or the target out of room. The mutex held.
    bool isOver(const std::stop_token &threadStop) const;
    // Copies the file as far as its flush, into filled (nullopt), or tells how it ended.
    std::optional<Ended> start(const std::filesystem::path &relative, std::optional<PendingCopy> &filled);
    // Hands a filled copy to the next group's flush, or drops it once the copying is over.
    void handOver(PendingCopy filled);
    // Moves a group's flushed copies into place, counting each.
    void placeGroup(std::vector<PendingCopy> &flushed);
    // Gives up the group's flush, if there is one, its copies dropped. The mutex held.
    void drop(std::optional<BatchFlush> &flushing);
    // So many filled copies are no longer in hand: placed and counted, or
    // dropped with their temporary files. The mutex held.
    void release(std::size_t copies);
    // A piece of relative's copy is done, done of its total bytes so far: the progress goes on.
    void pieceCopied(const std::filesystem::path &relative, std::uint64_t done, std::uint64_t total);
    // Counts the file's end; the mutex held.
    void count(const std::filesystem::path &relative, const Ended &ended);
    // Keeps what became of the file, when each file is kept; the mutex held.
    void record(const std::filesystem::path &relative, const Ended &ended);

    const std::filesystem::path m_sourceDir;
    const std::filesystem::path m_targetDir;
    const DifferingTargets m_differing;
    const FileRecords m_records;
    std::stop_token m_stop;
    const BeforeFlush m_beforeFlush;
    const std::size_t m_mostUnplaced; // copies filled and not yet placed, at most
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::filesystem::path> m_pending; // relative paths
    std::vector<PendingCopy> m_filled; // for the next group's flush
    std::size_t m_unplaced = 0; // copies filled, not yet placed or dropped
    int m_busy = 0; // files taken from m_pending whose end is not counted yet
    CopyTally m_tally;
    CopyProgress m_progress; // its file and bytes: the copy that went on last
    std::vector<std::jthread> m_workers;
    std::jthread m_flusher;
};
