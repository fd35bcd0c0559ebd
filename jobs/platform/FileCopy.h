#pragma once

#include "SystemError.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>

enum class CopyOutcome { Copied, Updated, AlreadyPresent, DiffersFromSource, Failed, Stopped };

// Which side of a copy a failure is on: reading the source, or writing the target.
enum class CopySide { Source, Target };

// Why one file's copy failed: its side, the path concerned (the source's, or
// the target's when something on its way blocked it) and the system's reason.
struct CopyFailure {
    CopySide side = CopySide::Source;
    std::filesystem::path path;
    SystemError error;
};

// A file's place below the folder copies are written into. Below root no
// link is ever followed: nothing is written outside root through a link
// planted inside it (root itself may be a link).
struct TargetPlace {
    std::filesystem::path root;
    std::filesystem::path relative;

    std::filesystem::path path() const { return root / relative; }
};

// Why a copy fails whose way holds a link: the system's own words for it
// ("too many levels of symbolic links") would mislead.
inline SystemError linkOnTheWay()
{
    return SystemError::because("a link stands where a folder must go; nothing is written through links");
}

// A file's modification time, in the tenths of a microsecond Windows keeps,
// since an epoch the platform chooses (comparable between files only):
// nanoseconds would overflow for times that file systems can hold.
using FileTime = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A regular file's size and modification time.
struct FileStamp {
    std::uint64_t size = 0;
    FileTime modified{};
};

// What stands at a copy's target, its link not followed.
struct TargetFacts {
    enum class Kind {
        Absent, // nothing, or a folder on the way is missing
        File, // a regular file: stamp and readOnly tell of it
        Other, // a folder, a link, a special file: never the copy's to replace
    };
    Kind kind = Kind::Absent;
    FileStamp stamp;
    bool readOnly = false;
};

// Looks at the target once. Nullopt (failure set, on the target's side) when
// something on its way is no folder (a file, a link) or cannot be looked into.
[[nodiscard]] std::optional<TargetFacts> lookAtTarget(const TargetPlace &target, CopyFailure &failure);

// The regular file source's size and modification time (failure set, on the source's side).
[[nodiscard]] std::optional<FileStamp> stampOf(const std::filesystem::path &source, CopyFailure &failure);

// Nullopt when a copy could write target's file, or the failure it would
// meet there: a file or a link where a folder must go, a folder it may not
// write into. Changes nothing.
[[nodiscard]] std::optional<CopyFailure> foreseeWriting(const TargetPlace &target);

// How many files this process may hold open at once, for copies to take
// most of: on POSIX its limit, raised first as far as the system lets it.
[[nodiscard]] std::size_t openFilesAllowed();

// How a copy takes its target's place.
enum class Placing {
    New, // only where nothing stands: AlreadyPresent if something came meanwhile
    Replace, // over the file there
};

// What a copy in hand calls after each piece of its source it has copied,
// with the bytes copied so far of the size the source had when opened (a copy
// begun again counts from 0): empty, the copy's progress, or a test changing
// the source under its copy.
using AfterPiece = std::function<void(std::uint64_t copied, std::uint64_t size)>;

// What a copy in hand calls as it goes: empty, or a test changing what is
// around the copy right then.
struct CopyHooks {
    // Once the target's folders have been looked at, before anything is written there.
    std::function<void()> wayChecked;
    AfterPiece afterPiece;
};

// A copy's bytes in a temporary file beside its target, not yet in place.
// Dropped without being placed, it removes the temporary.
class PendingCopy {
public:
    PendingCopy(PendingCopy &&other) noexcept;
    PendingCopy &operator=(PendingCopy &&other) noexcept;
    ~PendingCopy();

    // Copies the regular file source into a new temporary file beside target
    // (folders on the way are made), in pieces of a few MiB with the stop
    // looked at between them and hooks called as they say (the writing of
    // each piece to the disk started at once, so that the flush finds little
    // left to do), and gives it
    // source's modification time, to be placed later as placing says. A
    // source whose size or time changed while it was copied (an editor still
    // saving it) is copied again, a few times at most, then fails: no copy
    // claims a time its bytes are not of. Copied with pending set; Failed
    // (failure set) or Stopped, leaving nothing.
    [[nodiscard]] static CopyOutcome fill(const std::filesystem::path &source, const TargetPlace &target,
        Placing placing, std::stop_token stop, std::optional<PendingCopy> &pending, CopyFailure &failure,
        const CopyHooks &hooks = {});

    // Puts the bytes of every copy on disk, so that none stands under its
    // name without them after a power cut: as few flushes of the disk as
    // the system allows for them all (one a file system on Linux, each file
    // at once with the others on Windows), every file's writing started
    // at once and then waited for a piece at a time, the stop looked at
    // between the pieces (on Linux, the flush of a whole file system is
    // not waited for after a stop: see ProcessAside.h). Meanwhile
    // another thread may call removeTemporary, and nothing else of the
    // copies. False when stopped: not flushed, never to be placed. A copy
    // that could not be flushed fails when it is placed.
    [[nodiscard]] static bool flushTogether(std::span<PendingCopy> copies, const std::stop_token &stop);

    // The flush failed for a reason of the program's own (no memory left):
    // the copy fails when it is placed.
    void failFlush(SystemError error);

    // Drops the copies given up together, their temporary files removed:
    // where freeing their space would take long (files still being written
    // to the disk), it is left to a process of its own (see ProcessAside.h).
    static void dropTogether(std::span<PendingCopy> copies) noexcept;

    // Removes the temporary file's name now, though another thread may still
    // be flushing the file: a flush given up leaves nothing behind. Where an
    // open file keeps its name (Windows), it goes once the file is closed,
    // when the copy is dropped.
    void removeTemporary();

    // Moves the flushed temporary into the target's place: Copied
    // (Placing::New), Updated (Placing::Replace), AlreadyPresent (Placing::New
    // and something there by now) or Failed (failure set), removing it.
    [[nodiscard]] CopyOutcome place(CopyFailure &failure);

    const TargetPlace &target() const { return m_target; }
    std::uint64_t size() const { return m_size; }

private:
    PendingCopy(std::intptr_t file, std::intptr_t folder, std::filesystem::path temporary, TargetPlace target,
        Placing placing, std::uint64_t size);
    // One copy of source, as fill; nullopt (nothing left) when source changed while it was copied.
    [[nodiscard]] static std::optional<CopyOutcome> fillOnce(const std::filesystem::path &source,
        const TargetPlace &target, Placing placing, const std::stop_token &stop, const CopyHooks &hooks,
        std::optional<PendingCopy> &pending, CopyFailure &failure);
    // Writes the copy's bytes to the disk, without flushing its cache; false
    // when stopped. A failure is kept for place, the file closed.
    [[nodiscard]] bool writeOut(const std::stop_token &stop);
    // Calls flush on each copy, a few copies at once, each on a thread of its own.
    static void forEachAtOnce(std::span<PendingCopy> copies, const std::function<void(PendingCopy &)> &flush);
    // Moves the temporary into place, once flushed (see place).
    [[nodiscard]] CopyOutcome takePlace(CopyFailure &failure);
    void discard();

    // A descriptor, open until flushed; or a HANDLE, open until placed (it is renamed and removed through it).
    std::intptr_t m_file;
    std::intptr_t m_folder; // the target's folder, held open so that no link can come between
    std::filesystem::path m_temporary; // its name in m_folder
    TargetPlace m_target;
    Placing m_placing;
    std::uint64_t m_size;
    std::optional<SystemError> m_flushError;
    // POSIX: a large copy's holder (see ProcessAside.h), let go as this closes; else -1.
    std::intptr_t m_holder = -1;
};
