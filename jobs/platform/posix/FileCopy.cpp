#include "platform/FileCopy.h"

#include "platform/TemporaryName.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>

namespace {

// A stop waits for one piece at most: a few tens of milliseconds even on a slow disk.
constexpr std::size_t kPieceSize = std::size_t(4) << 20;
constexpr std::size_t kBufferSize = std::size_t(1) << 20;

enum class Filling { Done, Failed, Stopped };

// Copies what is left of from with plain reads and writes. Failed with errno set.
Filling copyWithReadWrite(int from, int to, const std::stop_token &stop)
{
    const std::unique_ptr<char[]> buffer(new char[kBufferSize]); // not zeroed: it is written before it is read
    while (!stop.stop_requested()) {
        const ssize_t got = ::read(from, buffer.get(), kBufferSize);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0 ? Filling::Done : Filling::Failed;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer.get() + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put == 0)
                errno = ENOSPC; // a write that writes nothing will not write more
            if (put <= 0)
                return Filling::Failed;
            done += put;
        }
    }
    return Filling::Stopped;
}

// The kernel copies the bytes itself (or shares them, where the file system
// can) up to the size the source had; plain reads and writes take over where
// it cannot, or where it stops short. Failed with errno set.
Filling copyContents(int from, int to, std::uint64_t size, const std::stop_token &stop)
{
    std::uint64_t copied = 0;
    while (copied < size) {
        if (stop.stop_requested())
            return Filling::Stopped;
        const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, kPieceSize, 0);
        if (n > 0) {
            copied += std::uint64_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP && errno != EBADF)
            return Filling::Failed;
        return copyWithReadWrite(from, to, stop);
    }
    return Filling::Done;
}

// Moves temporary into place unless target exists. False with errno set.
bool moveIntoPlace(const std::filesystem::path &temporary, const std::filesystem::path &target)
{
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without that rename: a hard link fails on an existing target too.
    if (::link(temporary.c_str(), target.c_str()) != 0)
        return false;
    ::unlink(temporary.c_str());
    return true;
}

// Creates a new temporary file beside target, and target's folder first
// when it is missing.
int createTemporaryBeside(const std::filesystem::path &target, std::filesystem::path &temporary)
{
    bool folderMade = false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = temporaryBeside(target);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == ENOENT && !folderMade) {
            folderMade = true;
            std::error_code made;
            std::filesystem::create_directories(target.parent_path(), made);
            if (made) {
                errno = made.value();
                return -1;
            }
            continue;
        }
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Gives to the modification time of from. False with errno set.
bool takeModificationTime(int from, int to)
{
    struct stat info;
    if (::fstat(from, &info) != 0)
        return false;
    const timespec times[2] = {{0, UTIME_OMIT}, info.st_mtim};
    return ::futimens(to, times) == 0;
}

// Fills a new temporary file beside target with the bytes and the
// modification time of source: Copied, the temporary named; or Failed (error
// set) or Stopped, leaving none.
CopyOutcome fillTemporary(const InputFile &source, const std::filesystem::path &target, const std::stop_token &stop,
    std::filesystem::path &temporary, SystemError &error)
{
    const int to = createTemporaryBeside(target, temporary);
    if (to < 0) {
        error = SystemError::last();
        return CopyOutcome::Failed;
    }
    Filling filled = copyContents(int(source.handle()), to, source.size(), stop);
    // On disk before its name is: a copy cut short by a power cut must not
    // stand, empty, under the name that counts as already present.
    if (filled == Filling::Done && ::fdatasync(to) != 0)
        filled = Filling::Failed;
    const SystemError writeError = SystemError::last();
    const bool timed = filled == Filling::Done && takeModificationTime(int(source.handle()), to);
    const SystemError timeError = SystemError::last();
    const bool closed = ::close(to) == 0;
    const SystemError closeError = SystemError::last();
    if (filled == Filling::Done && timed && closed)
        return CopyOutcome::Copied;
    ::unlink(temporary.c_str());
    if (filled == Filling::Stopped)
        return CopyOutcome::Stopped;
    error = filled != Filling::Done ? writeError : !timed ? timeError : closeError;
    return CopyOutcome::Failed;
}

bool isReadOnly(const struct stat &info)
{
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

TargetState targetState(const std::filesystem::path &source, const std::filesystem::path &target)
{
    struct stat existing;
    if (::lstat(target.c_str(), &existing) != 0)
        return TargetState::Absent;
    // Only regular files have sizes to compare; a source that cannot be looked at is for the copy to report.
    struct stat original;
    if (!S_ISREG(existing.st_mode) || ::stat(source.c_str(), &original) != 0)
        return TargetState::Present;
    return existing.st_size == original.st_size ? TargetState::Present : TargetState::DiffersFromSource;
}

CopyOutcome copyNewFile(const std::filesystem::path &sourcePath, const std::filesystem::path &target,
    std::stop_token stop, SystemError &error)
{
    if (const std::optional<CopyOutcome> existing = outcomeOnExisting(targetState(sourcePath, target)))
        return *existing;
    std::optional<InputFile> source = InputFile::open(sourcePath, error);
    if (!source)
        return CopyOutcome::Failed;
    std::filesystem::path temporary;
    if (const CopyOutcome filled = fillTemporary(*source, target, stop, temporary, error);
        filled != CopyOutcome::Copied)
        return filled;
    if (!moveIntoPlace(temporary, target)) {
        const SystemError moveError = SystemError::last();
        ::unlink(temporary.c_str());
        if (moveError.code == EEXIST)
            return CopyOutcome::AlreadyPresent;
        error = moveError;
        return CopyOutcome::Failed;
    }
    return CopyOutcome::Copied;
}

std::optional<bool> targetDiffers(
    const std::filesystem::path &source, const std::filesystem::path &target, SystemError &error)
{
    struct stat from;
    struct stat to;
    if (::stat(source.c_str(), &from) != 0 || ::lstat(target.c_str(), &to) != 0) {
        error = SystemError::last();
        return std::nullopt;
    }
    if (!S_ISREG(to.st_mode))
        return false;
    return from.st_size != to.st_size || from.st_mtim.tv_sec != to.st_mtim.tv_sec
        || from.st_mtim.tv_nsec != to.st_mtim.tv_nsec;
}

CopyOutcome replaceDifferingFile(const std::filesystem::path &sourcePath, const std::filesystem::path &target,
    std::stop_token stop, SystemError &error)
{
    const std::optional<bool> differs = targetDiffers(sourcePath, target, error);
    if (!differs)
        return CopyOutcome::Failed;
    if (!*differs)
        return CopyOutcome::AlreadyPresent;
    struct stat info;
    if (::lstat(target.c_str(), &info) != 0) {
        error = SystemError::last();
        return CopyOutcome::Failed;
    }
    // Renaming over it would succeed: the user's mark is kept as Windows keeps it.
    if (isReadOnly(info)) {
        error = {EACCES, std::strerror(EACCES)};
        return CopyOutcome::Failed;
    }
    std::optional<InputFile> source = InputFile::open(sourcePath, error);
    if (!source)
        return CopyOutcome::Failed;
    std::filesystem::path temporary;
    if (const CopyOutcome filled = fillTemporary(*source, target, stop, temporary, error);
        filled != CopyOutcome::Copied)
        return filled;
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = SystemError::last();
        ::unlink(temporary.c_str());
        return CopyOutcome::Failed;
    }
    return CopyOutcome::Updated;
}
