#include "platform/FileCopy.h"

#include "LongPath.h"
#include "TemporaryFile.h"
#include "Win32.h"

#include <string_view>
#include <vector>

namespace {

// The piece copied at a time: a stop waits for one piece at most.
constexpr std::size_t kBufferSize = std::size_t(1) << 20;

// Copied, or Failed (error set), or Stopped.
[[nodiscard]] CopyOutcome copyContents(
    InputFile &source, HANDLE target, const std::stop_token &stop, SystemError &error)
{
    std::vector<char> buffer(kBufferSize);
    while (!stop.stop_requested()) {
        const std::optional<std::size_t> got = source.read(buffer.data(), buffer.size(), error);
        if (!got)
            return CopyOutcome::Failed;
        if (*got == 0)
            return CopyOutcome::Copied;
        if (!writeAll(target, std::string_view(buffer.data(), *got), error))
            return CopyOutcome::Failed;
    }
    return CopyOutcome::Stopped;
}

// Gives target the modification time of source.
[[nodiscard]] bool takeModificationTime(const InputFile &source, HANDLE target, SystemError &error)
{
    FILETIME written;
    if (::GetFileTime(asHandle(source.handle()), nullptr, nullptr, &written)
        && ::SetFileTime(target, nullptr, nullptr, &written))
        return true;
    error = SystemError::last();
    return false;
}

// Fills the temporary file and moves it into place: unless target exists by
// then, or (MOVEFILE_REPLACE_EXISTING) in its place.
[[nodiscard]] CopyOutcome fillAndMove(InputFile &source, TemporaryFile &temporary, const std::filesystem::path &target,
    DWORD moveFlags, const std::stop_token &stop, SystemError &error)
{
    if (const CopyOutcome filled = copyContents(source, temporary.handle.get(), stop, error);
        filled != CopyOutcome::Copied)
        return filled;
    if (!takeModificationTime(source, temporary.handle.get(), error))
        return CopyOutcome::Failed;
    if (!temporary.handle.close()) {
        error = SystemError::last();
        return CopyOutcome::Failed;
    }
    // Without MOVEFILE_REPLACE_EXISTING the move fails on a target that another copy has just made.
    if (::MoveFileExW(temporary.path.c_str(), target.c_str(), moveFlags))
        return CopyOutcome::Copied;
    const SystemError failure = SystemError::last();
    if (failure.code == ERROR_ALREADY_EXISTS || failure.code == ERROR_FILE_EXISTS)
        return CopyOutcome::AlreadyPresent;
    error = failure;
    return CopyOutcome::Failed;
}

// Copies source through a temporary file to fullTarget (a long path), moved with moveFlags.
[[nodiscard]] CopyOutcome copyThroughTemporary(const std::filesystem::path &sourcePath,
    const std::filesystem::path &fullTarget, DWORD moveFlags, const std::stop_token &stop, SystemError &error)
{
    std::optional<InputFile> source = InputFile::open(sourcePath, error);
    if (!source)
        return CopyOutcome::Failed;
    std::optional<TemporaryFile> temporary = createTemporaryBeside(fullTarget, MissingFolders::Create, error);
    if (!temporary)
        return CopyOutcome::Failed;
    const CopyOutcome outcome = fillAndMove(*source, *temporary, fullTarget, moveFlags, stop, error);
    if (outcome != CopyOutcome::Copied) {
        // The copy has failed already; closing cannot make it worse, and an open file cannot be deleted.
        (void)temporary->handle.close();
        ::DeleteFileW(temporary->path.c_str());
    }
    return outcome;
}

[[nodiscard]] bool attributesOf(
    const std::filesystem::path &path, WIN32_FILE_ATTRIBUTE_DATA &attributes, SystemError &error)
{
    if (::GetFileAttributesExW(longPath(path).c_str(), GetFileExInfoStandard, &attributes))
        return true;
    error = SystemError::last();
    return false;
}

} // namespace

TargetState targetState(const std::filesystem::path &source, const std::filesystem::path &target)
{
    WIN32_FILE_ATTRIBUTE_DATA existing;
    if (!::GetFileAttributesExW(longPath(target).c_str(), GetFileExInfoStandard, &existing))
        return TargetState::Absent;
    // Only files have sizes to compare; a source that cannot be looked at is for the copy to report.
    WIN32_FILE_ATTRIBUTE_DATA original;
    if ((existing.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0
        || !::GetFileAttributesExW(longPath(source).c_str(), GetFileExInfoStandard, &original))
        return TargetState::Present;
    const bool sameSize
        = existing.nFileSizeHigh == original.nFileSizeHigh && existing.nFileSizeLow == original.nFileSizeLow;
    return sameSize ? TargetState::Present : TargetState::DiffersFromSource;
}

CopyOutcome copyNewFile(const std::filesystem::path &sourcePath, const std::filesystem::path &target,
    std::stop_token stop, SystemError &error)
{
    const std::filesystem::path fullTarget = longPath(target);
    if (const std::optional<CopyOutcome> existing = outcomeOnExisting(targetState(sourcePath, target)))
        return *existing;
    return copyThroughTemporary(sourcePath, fullTarget, 0, stop, error);
}

std::optional<bool> targetDiffers(
    const std::filesystem::path &source, const std::filesystem::path &target, SystemError &error)
{
    WIN32_FILE_ATTRIBUTE_DATA from;
    WIN32_FILE_ATTRIBUTE_DATA to;
    if (!attributesOf(source, from, error) || !attributesOf(target, to, error))
        return std::nullopt;
    if (to.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    return from.nFileSizeHigh != to.nFileSizeHigh || from.nFileSizeLow != to.nFileSizeLow
        || ::CompareFileTime(&from.ftLastWriteTime, &to.ftLastWriteTime) != 0;
}

CopyOutcome replaceDifferingFile(const std::filesystem::path &sourcePath, const std::filesystem::path &target,
    std::stop_token stop, SystemError &error)
{
    const std::optional<bool> differs = targetDiffers(sourcePath, target, error);
    if (!differs)
        return CopyOutcome::Failed;
    if (!*differs)
        return CopyOutcome::AlreadyPresent;
    WIN32_FILE_ATTRIBUTE_DATA existing;
    if (!attributesOf(target, existing, error))
        return CopyOutcome::Failed;
    // Said here, not left to the move: Wine's replaces a read-only file.
    if (existing.dwFileAttributes & FILE_ATTRIBUTE_READONLY) {
        ::SetLastError(ERROR_ACCESS_DENIED);
        error = SystemError::last();
        return CopyOutcome::Failed;
    }
    const CopyOutcome outcome
        = copyThroughTemporary(sourcePath, longPath(target), MOVEFILE_REPLACE_EXISTING, stop, error);
    return outcome == CopyOutcome::Copied ? CopyOutcome::Updated : outcome;
}
