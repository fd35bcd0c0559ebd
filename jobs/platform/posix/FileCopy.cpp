#include "platform/FileCopy.h"

#include "ProcessAside.h"
#include "TargetFolder.h"
#include "platform/InputFile.h"
#include "platform/TemporaryName.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <linux/magic.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <memory>
#include <new>
#include <optional>
#include <vector>

namespace {

// A stop waits for one piece at most: a few tens of milliseconds even on a slow disk.
constexpr std::size_t kPieceSize = std::size_t(4) << 20;
constexpr std::size_t kBufferSize = std::size_t(1) << 20;
// A flush waits for this much of a file's writing at a time, the stop looked at between.
constexpr std::uint64_t kFlushPiece = std::uint64_t(16) << 20;
// A large file is flushed as it is written, this much at a time: a disk
// that keeps what it is sent in a cache of its own takes as long to empty
// it as it has been given, and a flush is not to be stopped once begun.
constexpr std::uint64_t kDurablePiece = std::uint64_t(32) << 20;
// The open files a process may have where the system cannot tell.
constexpr std::size_t kUsualOpenFiles = 1024;
// A copy from this size on is held by a process of its own too (see ProcessAside.h).
constexpr std::uint64_t kHeldAside = std::uint64_t(64) << 20;

enum class Filling { Done, SourceFailed, TargetFailed, Stopped, SourceChanged };

// Which side failed when the kernel copied the bytes itself: the target's
// when it had no room, the source's otherwise (a read error of its disk).
Filling failedSide()
{
    const int code = errno;
    return code == ENOSPC || code == EDQUOT || code == EROFS || code == EFBIG ? Filling::TargetFailed
                                                                              : Filling::SourceFailed;
}

// How far a copy's bytes are on their way to the disk.
struct Writeback {
    const int to;
    const std::uint64_t size; // the bytes to copy
    std::uint64_t started = 0; // bytes handed to the disk
    std::uint64_t durable = 0; // bytes on the disk

    // A large file is written to the disk as it is copied: what has been
    // copied since the last piece is started, without waiting for it, and
    // every kDurablePiece it is flushed. A smaller one is left to its
    // group's flush, which hands the disk the whole group at once: started
    // one by one as they are copied, the copiers would wait on the disk in
    // turn. False when a flush failed, errno set.
    bool pieceCopied(std::uint64_t copied)
    {
        if (size < kDurablePiece)
            return true;
        // Only a start: the flush tells of any failure.
        ::sync_file_range(to, off_t(started), off_t(copied - started), SYNC_FILE_RANGE_WRITE);
        started = copied;
        if (copied - durable < kDurablePiece)
            return true;
        durable = copied;
        return ::fdatasync(to) == 0;
    }
};

// A piece of bytes has been copied: on its way to the disk, and told to the
// one who asked, if anyone did. False when its flush failed, errno set.
bool pieceCopied(Writeback &writeback, const AfterPiece &afterPiece, std::uint64_t copied, std::uint64_t size)
{
    if (!writeback.pieceCopied(copied))
        return false;
    if (afterPiece)
        afterPiece(copied, size);
    return true;
}

// Copies what is left of from with plain reads and writes, copied bytes of
// size copied already. A failure has errno set.
Filling copyWithReadWrite(int from, Writeback &writeback, std::uint64_t copied, std::uint64_t size,
    const std::stop_token &stop, const AfterPiece &afterPiece)
{
    const int to = writeback.to;
    const std::unique_ptr<char[]> buffer(new char[kBufferSize]); // not zeroed: it is written before it is read
    while (!stop.stop_requested()) {
        const ssize_t got = ::read(from, buffer.get(), kBufferSize);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0 ? Filling::Done : Filling::SourceFailed;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer.get() + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put == 0)
                errno = ENOSPC; // a write that writes nothing will not write more
            if (put <= 0)
                return Filling::TargetFailed;
            done += put;
        }
        copied += std::uint64_t(got);
        if (!pieceCopied(writeback, afterPiece, copied, size))
            return Filling::TargetFailed;
    }
    return Filling::Stopped;
}

// The kernel copies the bytes itself (or shares them, where the file system
// can) up to the size the source had; plain reads and writes take over where
// it cannot, or where it stops short. A failure has errno set.
Filling copyContents(int from, int to, std::uint64_t size, const std::stop_token &stop, const AfterPiece &afterPiece)
{
    Writeback writeback{to, size};
    std::uint64_t copied = 0;
    while (copied < size) {
        if (stop.stop_requested())
            return Filling::Stopped;
        const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, kPieceSize, 0);
        if (n > 0) {
            copied += std::uint64_t(n);
            if (!pieceCopied(writeback, afterPiece, copied, size))
                return Filling::TargetFailed;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP && errno != EBADF)
            return failedSide();
        return copyWithReadWrite(from, writeback, copied, size, stop, afterPiece);
    }
    return Filling::Done;
}

// Whether a and b tell of the same size and modification time, to the nanosecond.
bool sameStamp(const struct stat &a, const struct stat &b)
{
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Copies the bytes of from, open as before tells, and gives the copy (to)
// its modification time, unless from has changed meanwhile (an editor still
// saving it): its size and time are looked at through the descriptor, the
// file that was read. A failure has errno set.
Filling copyUnchanged(
    int from, int to, const struct stat &before, const std::stop_token &stop, const AfterPiece &afterPiece)
{
    const Filling filled = copyContents(from, to, std::uint64_t(before.st_size), stop, afterPiece);
    if (filled != Filling::Done)
        return filled;
    struct stat after;
    if (::fstat(from, &after) != 0)
        return Filling::SourceFailed;
    if (!sameStamp(after, before))
        return Filling::SourceChanged;
    const timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
    return ::futimens(to, times) == 0 ? Filling::Done : Filling::TargetFailed;
}

// A new temporary file in folder, for target's name; -1 with errno set.
int createTemporaryIn(int folder, const std::filesystem::path &name, std::filesystem::path &temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = temporaryBeside(name);
        const int fd = ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

FileStamp stampFrom(const struct stat &info)
{
    return {std::uint64_t(info.st_size),
        std::chrono::seconds(info.st_mtim.tv_sec)
            + std::chrono::duration_cast<FileTime>(std::chrono::nanoseconds(info.st_mtim.tv_nsec))};
}

bool isReadOnly(const struct stat &info)
{
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Moves temporary into name in folder unless something is there. False with errno set.
bool moveIntoPlace(int folder, const std::filesystem::path &temporary, const std::filesystem::path &name)
{
    if (::renameat2(folder, temporary.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without that rename: a hard link fails on an existing target too.
    if (::linkat(folder, temporary.c_str(), folder, name.c_str(), 0) != 0)
        return false;
    ::unlinkat(folder, temporary.c_str(), 0);
    return true;
}

// The file system a file is on; nullopt when it cannot be told.
std::optional<dev_t> fileSystemOf(int file)
{
    struct stat info;
    if (::fstat(file, &info) != 0)
        return std::nullopt;
    return info.st_dev;
}

// One flush of a file system's data and files, through one of its files.
struct FileSystemFlush {
    dev_t device;
    int file;
    bool flushed = false;
};

const FileSystemFlush *flushOf(const std::vector<FileSystemFlush> &flushes, std::optional<dev_t> device)
{
    for (const FileSystemFlush &flush : flushes)
        if (device == flush.device)
            return &flush;
    return nullptr;
}

// Whether syncfs puts every file of file's file system on the disk: where
// the file system itself writes out every file and then flushes the disk.
// A FUSE file system may end syncfs without its own program hearing of it,
// and a network share keeps its own: there each file is flushed by itself.
bool flushesAsAWhole(int file)
{
    struct statfs info;
    if (::fstatfs(file, &info) != 0)
        return false;
    switch (info.f_type) {
    case EXT4_SUPER_MAGIC: // ext2 and ext3 too
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC:
        return true;
    default:
        return false;
    }
}

// Writes every file of file's file system out, then flushes the disk's
// cache once more: the file system's own records (its files' sizes, where
// their blocks are) may reach the disk after the flush syncfs ends with.
// No where that would not do (see flushesAsAWhole) or failed. Done aside
// (see ProcessAside.h): it writes out whatever else was written meanwhile.
FileSystemFlushed flushFileSystem(int file, const std::stop_token &stop)
{
    return flushesAsAWhole(file) ? flushFileSystemAside(file, stop) : FileSystemFlushed::No;
}

} // namespace

std::optional<TargetFacts> lookAtTarget(const TargetPlace &target, CopyFailure &failure)
{
    CopyFailure blocked;
    const std::optional<Descriptor> folder = openTargetFolder(target, MissingFolders::Leave, blocked);
    if (!folder && blocked.error.code == ENOENT)
        return TargetFacts{};
    if (!folder) {
        failure = std::move(blocked);
        return std::nullopt;
    }
    struct stat info;
    if (::fstatat(folder->get(), target.relative.filename().c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return TargetFacts{};
        failure = {CopySide::Target, target.path(), SystemError::last()};
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode))
        return TargetFacts{TargetFacts::Kind::Other, {}, false};
    return TargetFacts{TargetFacts::Kind::File, stampFrom(info), isReadOnly(info)};
}

std::optional<FileStamp> stampOf(const std::filesystem::path &source, CopyFailure &failure)
{
    struct stat info;
    if (::stat(source.c_str(), &info) != 0) {
        failure = {CopySide::Source, source, SystemError::last()};
        return std::nullopt;
    }
    return stampFrom(info);
}

std::optional<CopyFailure> foreseeWriting(const TargetPlace &target)
{
    CopyFailure failure;
    const std::optional<DeepestFolder> deepest = deepestTargetFolder(target, failure);
    if (!deepest && failure.error.code != ENOENT)
        return failure;
    // The target folder not made yet: it is made in its parent, the work folder.
    const bool writable = deepest ? ::faccessat(deepest->folder.get(), ".", W_OK | X_OK, AT_EACCESS) == 0
                                  : ::access(target.root.parent_path().c_str(), W_OK | X_OK) == 0;
    if (writable)
        return std::nullopt;
    return CopyFailure{CopySide::Target, target.path(), SystemError::last()};
}

std::size_t openFilesAllowed()
{
    struct rlimit files;
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0)
        return kUsualOpenFiles;
    // The soft limit is often kept low for programs that select() on their descriptors, which this one never does.
    if (files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &files) != 0)
            ::getrlimit(RLIMIT_NOFILE, &files);
    }
    return files.rlim_cur == RLIM_INFINITY ? kUsualOpenFiles * 64 : std::size_t(files.rlim_cur);
}

void PendingCopy::discard()
{
    if (!m_temporary.empty())
        ::unlinkat(int(m_folder), m_temporary.c_str(), 0);
    m_temporary.clear();
    // Still open, the file was given up before its flush ended: it is removed.
    if (m_file >= 0)
        ::close(int(std::exchange(m_file, -1)));
    if (m_holder >= 0) // after the file: the holder's close is the last
        ::close(int(std::exchange(m_holder, -1)));
    if (m_folder >= 0)
        ::close(int(std::exchange(m_folder, -1)));
}

std::optional<CopyOutcome> PendingCopy::fillOnce(const std::filesystem::path &sourcePath, const TargetPlace &target,
    Placing placing, const std::stop_token &stop, const CopyHooks &hooks, std::optional<PendingCopy> &pending,
    CopyFailure &failure)
{
    SystemError error;
    const std::optional<InputFile> source = InputFile::open(sourcePath, error);
    struct stat before;
    if (!source || ::fstat(int(source->handle()), &before) != 0) {
        failure = {CopySide::Source, sourcePath, source ? SystemError::last() : error};
        return CopyOutcome::Failed;
    }
    std::optional<Descriptor> folder = openTargetFolder(target, MissingFolders::Make, failure);
    if (!folder)
        return CopyOutcome::Failed;
    if (hooks.wayChecked)
        hooks.wayChecked();
    std::filesystem::path temporary;
    const int to = createTemporaryIn(folder->get(), target.relative.filename(), temporary);
    if (to < 0) {
        failure = {CopySide::Target, target.path(), SystemError::last()};
        return CopyOutcome::Failed;
    }
    // Owned from here: dropped on any failure, it removes the temporary.
    PendingCopy copy(to, folder->release(), temporary, target, placing, std::uint64_t(before.st_size));
    if (copy.m_size >= kHeldAside)
        copy.m_holder = holdAside({&to, 1});
    switch (copyUnchanged(int(source->handle()), to, before, stop, hooks.afterPiece)) {
    case Filling::Done:
        pending.emplace(std::move(copy));
        return CopyOutcome::Copied;
    case Filling::SourceChanged:
        return std::nullopt;
    case Filling::Stopped:
        return CopyOutcome::Stopped;
    case Filling::SourceFailed:
        failure = {CopySide::Source, sourcePath, SystemError::last()};
        break;
    case Filling::TargetFailed:
        failure = {CopySide::Target, target.path(), SystemError::last()};
        break;
    }
    return CopyOutcome::Failed;
}

bool PendingCopy::writeOut(const std::stop_token &stop)
{
    for (std::uint64_t at = 0; at < m_size; at += kFlushPiece) {
        if (stop.stop_requested())
            return false;
        if (::sync_file_range(int(m_file), off_t(at), off_t(kFlushPiece),
                SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER)
            == 0)
            continue;
        if (errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)
            return true; // a system without it: the flush writes it all
        // Told once: a flush after it would not see that failure again.
        m_flushError = SystemError::last();
        ::close(int(std::exchange(m_file, -1)));
        return true;
    }
    return true;
}

bool PendingCopy::flushTogether(std::span<PendingCopy> copies, const std::stop_token &stop)
{
    // Every file's writing is started before any is waited for.
    for (const PendingCopy &copy : copies) {
        if (stop.stop_requested())
            return false;
        if (copy.m_file >= 0) // only a start: writeOut tells of any failure
            ::sync_file_range(int(copy.m_file), 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    for (PendingCopy &copy : copies)
        if (!copy.writeOut(stop))
            return false;
    std::vector<FileSystemFlush> flushes;
    for (const PendingCopy &copy : copies) {
        const std::optional<dev_t> device = copy.m_file >= 0 ? fileSystemOf(int(copy.m_file)) : std::nullopt;
        if (device && !flushOf(flushes, device))
            flushes.push_back({*device, int(copy.m_file)});
    }
    for (FileSystemFlush &flush : flushes) {
        const FileSystemFlushed flushed = flushFileSystem(flush.file, stop);
        if (flushed == FileSystemFlushed::Stopped)
            return false;
        flush.flushed = flushed == FileSystemFlushed::Yes;
    }
    forEachAtOnce(copies, [&flushes](PendingCopy &copy) {
        if (copy.m_file < 0)
            return;
        const int file = int(std::exchange(copy.m_file, -1));
        // Where its file system was not flushed as a whole, the file's own flush puts its bytes on the disk.
        const FileSystemFlush *flush = flushOf(flushes, fileSystemOf(file));
        const bool flushed = (flush && flush->flushed) || ::fdatasync(file) == 0;
        const SystemError flushError = SystemError::last();
        const bool closed = ::close(file) == 0;
        if (!flushed || !closed)
            copy.m_flushError = flushed ? SystemError::last() : flushError;
    });
    return true;
}

void PendingCopy::dropTogether(std::span<PendingCopy> copies) noexcept
{
    int letGo = -1;
    try {
        std::vector<int> files;
        for (const PendingCopy &copy : copies)
            if (copy.m_file >= 0)
                files.push_back(int(copy.m_file));
        if (!files.empty())
            letGo = holdAside(files);
    } catch (const std::bad_alloc &) { // no room for the list: each is freed here
    }
    for (PendingCopy &copy : copies)
        copy.discard();
    if (letGo >= 0)
        ::close(letGo);
}

void PendingCopy::removeTemporary()
{
    if (m_temporary.empty())
        return;
    ::unlinkat(int(m_folder), m_temporary.c_str(), 0);
    m_temporary.clear();
}

CopyOutcome PendingCopy::takePlace(CopyFailure &failure)
{
    const int folder = int(m_folder);
    const std::filesystem::path name = m_target.relative.filename();
    const bool moved = m_placing == Placing::New ? moveIntoPlace(folder, m_temporary, name)
                                                 : ::renameat(folder, m_temporary.c_str(), folder, name.c_str()) == 0;
    if (moved) {
        m_temporary.clear();
        discard();
        return m_placing == Placing::New ? CopyOutcome::Copied : CopyOutcome::Updated;
    }
    const SystemError error = SystemError::last();
    discard();
    if (m_placing == Placing::New && error.code == EEXIST)
        return CopyOutcome::AlreadyPresent;
    failure = {CopySide::Target, m_target.path(), error};
    return CopyOutcome::Failed;
}
