#include "platform/FileCopy.h"

#include "LongPath.h"
#include "TemporaryFile.h"
#include "Win32.h"
#include "platform/InputFile.h"
#include "platform/TemporaryName.h"

#include <string_view>
#include <utility>
#include <vector>

namespace {

// The piece copied at a time: a stop waits for one piece at most.
constexpr std::size_t kBufferSize = std::size_t(1) << 20;

bool isMissing(DWORD code)
{
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

// The last error, set to code first: for a refusal of our own in the system's words.
SystemError systemError(DWORD code)
{
    ::SetLastError(code);
    return SystemError::last();
}

// One copy's two ends: the source's path, the target's file and its place.
struct CopyEnds {
    const std::filesystem::path &sourcePath;
    HANDLE to;
    const TargetPlace &target;
};

// Copied, or Failed (failure set, on the side that failed), or Stopped.
[[nodiscard]] CopyOutcome copyContents(InputFile &source, const CopyEnds &ends, const std::stop_token &stop,
    const AfterPiece &afterPiece, CopyFailure &failure)
{
    std::vector<char> buffer(kBufferSize);
    SystemError error;
    while (!stop.stop_requested()) {
        const std::optional<std::size_t> got = source.read(buffer.data(), buffer.size(), error);
        if (!got) {
            failure = {CopySide::Source, ends.sourcePath, error};
            return CopyOutcome::Failed;
        }
        if (*got == 0)
            return CopyOutcome::Copied;
        if (!writeAll(ends.to, std::string_view(buffer.data(), *got), error)) {
            failure = {CopySide::Target, ends.target.path(), error};
            return CopyOutcome::Failed;
        }
        if (afterPiece)
            afterPiece(*got);
    }
    return CopyOutcome::Stopped;
}

std::uint64_t joined(DWORD high, DWORD low)
{
    return (std::uint64_t(high) << 32) | low;
}

FileStamp stampFrom(const WIN32_FILE_ATTRIBUTE_DATA &data)
{
    return {joined(data.nFileSizeHigh, data.nFileSizeLow),
        FileTime(std::int64_t(joined(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime)))};
}

// Whether a and b tell of the same size and modification time.
bool sameStamp(const BY_HANDLE_FILE_INFORMATION &a, const BY_HANDLE_FILE_INFORMATION &b)
{
    return a.nFileSizeHigh == b.nFileSizeHigh && a.nFileSizeLow == b.nFileSizeLow
        && ::CompareFileTime(&a.ftLastWriteTime, &b.ftLastWriteTime) == 0;
}

// Copies the bytes of source, open as before tells, and gives the target its
// modification time, unless source has changed meanwhile (nullopt): an editor
// still saving it. Its size and time are looked at through the handle, the
// file that was read. Copied, or Failed (failure set), or Stopped.
std::optional<CopyOutcome> copyUnchanged(InputFile &source, const BY_HANDLE_FILE_INFORMATION &before,
    const CopyEnds &ends, const std::stop_token &stop, const AfterPiece &afterPiece, CopyFailure &failure)
{
    const CopyOutcome filled = copyContents(source, ends, stop, afterPiece, failure);
    if (filled != CopyOutcome::Copied)
        return filled;
    BY_HANDLE_FILE_INFORMATION after;
    if (!::GetFileInformationByHandle(asHandle(source.handle()), &after)) {
        failure = {CopySide::Source, ends.sourcePath, SystemError::last()};
        return CopyOutcome::Failed;
    }
    if (!sameStamp(before, after))
        return std::nullopt;
    if (::SetFileTime(ends.to, nullptr, nullptr, &before.ftLastWriteTime))
        return CopyOutcome::Copied;
    failure = {CopySide::Target, ends.target.path(), SystemError::last()};
    return CopyOutcome::Failed;
}

enum class WayEnd { Whole, AtMissing };

// Looks at each folder of target's way from root down: each must be a
// folder, and below root no link (a reparse point). With
// MissingFolders::Create the missing ones are made. The deepest folder
// there (AtMissing: the walk stopped at a missing one), or nullopt with
// failure set when one blocks the way.
std::optional<std::filesystem::path> walkWay(
    const TargetPlace &target, MissingFolders missing, WayEnd &end, CopyFailure &failure)
{
    std::filesystem::path reached;
    std::filesystem::path next = target.root;
    const std::filesystem::path below = target.relative.parent_path();
    auto name = below.begin();
    while (true) {
        const std::filesystem::path full = longPath(next);
        DWORD attributes = ::GetFileAttributesW(full.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES && isMissing(::GetLastError()) && missing == MissingFolders::Fail) {
            end = WayEnd::AtMissing;
            return reached;
        }
        // Another copy may make the same folder at the same time.
        if (attributes == INVALID_FILE_ATTRIBUTES && isMissing(::GetLastError())
            && (::CreateDirectoryW(full.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS))
            attributes = ::GetFileAttributesW(full.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            failure = {CopySide::Target, target.path(), SystemError::last()};
            return std::nullopt;
        }
        if (next != target.root && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
            failure = {CopySide::Target, target.path(), linkOnTheWay()};
            return std::nullopt;
        }
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            failure = {CopySide::Target, target.path(), systemError(ERROR_DIRECTORY)};
            return std::nullopt;
        }
        reached = next;
        if (name == below.end()) {
            end = WayEnd::Whole;
            return reached;
        }
        next = reached / *name++;
    }
}

} // namespace

std::optional<TargetFacts> lookAtTarget(const TargetPlace &target, CopyFailure &failure)
{
    WayEnd end = WayEnd::Whole;
    if (!walkWay(target, MissingFolders::Fail, end, failure))
        return std::nullopt;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (end == WayEnd::AtMissing)
        return TargetFacts{};
    if (!::GetFileAttributesExW(longPath(target.path()).c_str(), GetFileExInfoStandard, &data)) {
        const SystemError error = SystemError::last();
        if (isMissing(DWORD(error.code)))
            return TargetFacts{};
        failure = {CopySide::Target, target.path(), error};
        return std::nullopt;
    }
    if ((data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
        return TargetFacts{TargetFacts::Kind::Other, {}, false};
    return TargetFacts{
        TargetFacts::Kind::File, stampFrom(data), (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0};
}

std::optional<FileStamp> stampOf(const std::filesystem::path &source, CopyFailure &failure)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(longPath(source).c_str(), GetFileExInfoStandard, &data)) {
        failure = {CopySide::Source, source, SystemError::last()};
        return std::nullopt;
    }
    return stampFrom(data);
}

// Whether the deepest folder there can be written into is asked of the
// folder itself: a temporary file is made in it, gone when it is closed,
// as working out the user's rights against the folder's would be far longer.
std::optional<CopyFailure> foreseeWriting(const TargetPlace &target)
{
    WayEnd end = WayEnd::Whole;
    CopyFailure failure;
    const std::optional<std::filesystem::path> deepest = walkWay(target, MissingFolders::Fail, end, failure);
    if (!deepest)
        return failure;
    // The target folder not made yet: it is made in its parent, the work folder.
    const std::filesystem::path folder = deepest->empty() ? target.root.parent_path() : *deepest;
    const UniqueHandle probe(::CreateFileW(longPath(temporaryBeside(folder / L"probe")).c_str(), GENERIC_WRITE, 0,
        nullptr, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (probe.valid())
        return std::nullopt;
    return CopyFailure{CopySide::Target, target.path(), SystemError::last()};
}

void PendingCopy::discard()
{
    // An open file cannot be deleted; the copy has failed already, so closing cannot make it worse.
    if (m_file != -1)
        ::CloseHandle(asHandle(std::exchange(m_file, -1)));
    if (!m_temporary.empty())
        ::DeleteFileW(m_temporary.c_str());
    m_temporary.clear();
}

std::optional<CopyOutcome> PendingCopy::fillOnce(const std::filesystem::path &sourcePath, const TargetPlace &target,
    Placing placing, const std::stop_token &stop, const AfterPiece &afterPiece, std::optional<PendingCopy> &pending,
    CopyFailure &failure)
{
    SystemError error;
    std::optional<InputFile> source = InputFile::open(sourcePath, error);
    BY_HANDLE_FILE_INFORMATION before;
    if (!source || !::GetFileInformationByHandle(asHandle(source->handle()), &before)) {
        failure = {CopySide::Source, sourcePath, source ? SystemError::last() : error};
        return CopyOutcome::Failed;
    }
    WayEnd end = WayEnd::Whole;
    if (!walkWay(target, MissingFolders::Create, end, failure))
        return CopyOutcome::Failed;
    std::optional<TemporaryFile> temporary
        = createTemporaryBeside(longPath(target.path()), MissingFolders::Fail, error);
    if (!temporary) {
        failure = {CopySide::Target, target.path(), error};
        return CopyOutcome::Failed;
    }
    // Owned from here: dropped on any failure, it removes the temporary.
    PendingCopy copy(std::intptr_t(temporary->handle.release()), -1, temporary->path, target, placing,
        joined(before.nFileSizeHigh, before.nFileSizeLow));
    const std::optional<CopyOutcome> filled
        = copyUnchanged(*source, before, {sourcePath, asHandle(copy.m_file), target}, stop, afterPiece, failure);
    if (filled == CopyOutcome::Copied)
        pending.emplace(std::move(copy));
    return filled;
}

void PendingCopy::flushAll(std::span<PendingCopy> copies)
{
    for (PendingCopy &copy : copies) {
        const HANDLE file = asHandle(std::exchange(copy.m_file, -1));
        const bool flushed = ::FlushFileBuffers(file);
        const SystemError flushError = SystemError::last();
        const bool closed = ::CloseHandle(file);
        if (!flushed || !closed)
            copy.m_flushError = flushed ? SystemError::last() : flushError;
    }
}

CopyOutcome PendingCopy::takePlace(CopyFailure &failure)
{
    // Without MOVEFILE_REPLACE_EXISTING the move fails on a target that another copy has just made.
    const DWORD flags = m_placing == Placing::Replace ? MOVEFILE_REPLACE_EXISTING : 0;
    if (::MoveFileExW(m_temporary.c_str(), longPath(m_target.path()).c_str(), flags)) {
        m_temporary.clear();
        return m_placing == Placing::New ? CopyOutcome::Copied : CopyOutcome::Updated;
    }
    const SystemError error = SystemError::last();
    discard();
    if (m_placing == Placing::New && (error.code == ERROR_ALREADY_EXISTS || error.code == ERROR_FILE_EXISTS))
        return CopyOutcome::AlreadyPresent;
    failure = {CopySide::Target, m_target.path(), error};
    return CopyOutcome::Failed;
}
