#include "platform/FileCopy.h"

#include "LongPath.h"
#include "RelativeFile.h"
#include "TargetFolder.h"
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

// Names tried for a temporary file before giving up.
constexpr int kNameAttempts = 100;

// One copy's two ends: the source's path, the target's file and its place.
struct CopyEnds {
    const std::filesystem::path &sourcePath;
    HANDLE to;
    const TargetPlace &target;
};

// Copied, or Failed (failure set, on the side that failed), or Stopped.
[[nodiscard]] CopyOutcome copyContents(InputFile &source, const CopyEnds &ends, std::uint64_t size,
    const std::stop_token &stop, const AfterPiece &afterPiece, CopyFailure &failure)
{
    std::uint64_t copied = 0;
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
        copied += *got;
        if (afterPiece)
            afterPiece(copied, size);
    }
    return CopyOutcome::Stopped;
}

std::uint64_t joined(DWORD high, DWORD low)
{
    return (std::uint64_t(high) << 32) | low;
}

// A file's stamp from what the system tells of it: a WIN32_FILE_ATTRIBUTE_DATA or a BY_HANDLE_FILE_INFORMATION.
template <typename Facts> FileStamp stampFrom(const Facts &data)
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
    const CopyOutcome filled
        = copyContents(source, ends, joined(before.nFileSizeHigh, before.nFileSizeLow), stop, afterPiece, failure);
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

// A new file in folder (open as folder), named as temporaryBeside names one
// for name (temporary tells which), opened with access and created with
// options added. Invalid with error set when none could be made.
UniqueHandle createTemporaryIn(HANDLE folder, const std::filesystem::path &name, ACCESS_MASK access, ULONG options,
    std::filesystem::path &temporary, SystemError &error)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary = temporaryBeside(name);
        UniqueHandle file
            = openInFolder(folder, temporary, {access, FILE_CREATE, FILE_NON_DIRECTORY_FILE | options}, error);
        if (file.valid() || (error.code != ERROR_FILE_EXISTS && error.code != ERROR_ALREADY_EXISTS))
            return file;
    }
    error = SystemError::because("no free name for a temporary file");
    return UniqueHandle();
}

// What stands at name in folder (open as folder, at path), its link not followed.
std::optional<TargetFacts> lookAtEntry(
    HANDLE folder, const std::filesystem::path &name, const std::filesystem::path &path, CopyFailure &failure)
{
    SystemError error;
    const UniqueHandle entry
        = openInFolder(folder, name, {FILE_READ_ATTRIBUTES, FILE_OPEN, FILE_OPEN_REPARSE_POINT}, error);
    if (!entry.valid() && isMissing(error.code))
        return TargetFacts{};
    BY_HANDLE_FILE_INFORMATION info;
    if (!entry.valid() || !::GetFileInformationByHandle(entry.get(), &info)) {
        failure = {CopySide::Target, path, entry.valid() ? SystemError::last() : error};
        return std::nullopt;
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || isLink(entry.get(), path))
        return TargetFacts{TargetFacts::Kind::Other, {}, false};
    return TargetFacts{
        TargetFacts::Kind::File, stampFrom(info), (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0};
}

} // namespace

std::optional<TargetFacts> lookAtTarget(const TargetPlace &target, CopyFailure &failure)
{
    CopyFailure blocked;
    const std::optional<DeepestFolder> deepest = reachTargetFolder(target, MissingFolders::Fail, blocked);
    if (!deepest && isMissing(blocked.error.code))
        return TargetFacts{};
    if (!deepest) {
        failure = std::move(blocked);
        return std::nullopt;
    }
    if (deepest->path != target.path().parent_path())
        return TargetFacts{};
    return lookAtEntry(deepest->folder.get(), target.relative.filename(), target.path(), failure);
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
    CopyFailure failure;
    const std::optional<DeepestFolder> deepest = reachTargetFolder(target, MissingFolders::Fail, failure);
    if (!deepest && !isMissing(failure.error.code))
        return failure;
    SystemError error;
    std::filesystem::path probe;
    const ACCESS_MASK access = GENERIC_WRITE | DELETE;
    // The target folder not made yet: it is made in its parent, the work folder.
    const UniqueHandle probed = deepest
        ? createTemporaryIn(deepest->folder.get(), L"probe", access, FILE_DELETE_ON_CLOSE, probe, error)
        : UniqueHandle(
            ::CreateFileW(longPath(temporaryBeside(target.root.parent_path() / L"probe")).c_str(), access, 0, nullptr,
                CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (probed.valid())
        return std::nullopt;
    return CopyFailure{CopySide::Target, target.path(), deepest ? error : SystemError::last()};
}

void PendingCopy::dropTogether(std::span<PendingCopy> copies) noexcept
{
    for (PendingCopy &copy : copies)
        copy.discard();
}

// The temporary is removed through its handle, as it is renamed: its name
// in the folder held may lead elsewhere by now.
void PendingCopy::discard()
{
    const HANDLE file = asHandle(std::exchange(m_file, -1));
    // The copy has failed or been placed already: a temporary that stays is the next job's to remove.
    SystemError ignored;
    if (file != INVALID_HANDLE_VALUE && !m_temporary.empty())
        (void)removeOnClose(file, ignored);
    if (file != INVALID_HANDLE_VALUE)
        ::CloseHandle(file);
    m_temporary.clear();
    if (m_folder != -1)
        ::CloseHandle(asHandle(std::exchange(m_folder, -1)));
}

std::optional<CopyOutcome> PendingCopy::fillOnce(const std::filesystem::path &sourcePath, const TargetPlace &target,
    Placing placing, const std::stop_token &stop, const CopyHooks &hooks, std::optional<PendingCopy> &pending,
    CopyFailure &failure)
{
    SystemError error;
    std::optional<InputFile> source = InputFile::open(sourcePath, error);
    BY_HANDLE_FILE_INFORMATION before;
    if (!source || !::GetFileInformationByHandle(asHandle(source->handle()), &before)) {
        failure = {CopySide::Source, sourcePath, source ? SystemError::last() : error};
        return CopyOutcome::Failed;
    }
    std::optional<DeepestFolder> folder = reachTargetFolder(target, MissingFolders::Create, failure);
    if (!folder)
        return CopyOutcome::Failed;
    if (hooks.wayChecked)
        hooks.wayChecked();
    std::filesystem::path temporary;
    UniqueHandle file = createTemporaryIn(
        folder->folder.get(), target.relative.filename(), GENERIC_WRITE | DELETE, 0, temporary, error);
    if (!file.valid()) {
        failure = {CopySide::Target, target.path(), error};
        return CopyOutcome::Failed;
    }
    // Owned from here: dropped on any failure, it removes the temporary.
    PendingCopy copy(asInteger(file.release()), asInteger(folder->folder.release()), temporary, target, placing,
        joined(before.nFileSizeHigh, before.nFileSizeLow));
    const std::optional<CopyOutcome> filled
        = copyUnchanged(*source, before, {sourcePath, asHandle(copy.m_file), target}, stop, hooks.afterPiece, failure);
    if (filled == CopyOutcome::Copied)
        pending.emplace(std::move(copy));
    return filled;
}

// Handles are limited only by memory here: as many as the copies could want.
std::size_t openFilesAllowed()
{
    return std::size_t(1) << 16;
}

// The files stay open after their flush: each is moved into place, or
// removed, through its own handle.
bool PendingCopy::flushTogether(std::span<PendingCopy> copies, const std::stop_token &stop)
{
    if (stop.stop_requested())
        return false;
    forEachAtOnce(copies, [](PendingCopy &copy) {
        if (!::FlushFileBuffers(asHandle(copy.m_file)))
            copy.m_flushError = SystemError::last();
    });
    return true;
}

// An open file keeps its name here: the temporary goes through its handle
// when the copy is dropped (discard), once the flush has let go of it.
void PendingCopy::removeTemporary()
{
}

CopyOutcome PendingCopy::takePlace(CopyFailure &failure)
{
    SystemError error;
    if (renameInto(asHandle(m_file), asHandle(m_folder), m_target.relative.filename(), m_placing, error)) {
        m_temporary.clear();
        discard();
        return m_placing == Placing::New ? CopyOutcome::Copied : CopyOutcome::Updated;
    }
    discard();
    if (m_placing == Placing::New && (error.code == ERROR_ALREADY_EXISTS || error.code == ERROR_FILE_EXISTS))
        return CopyOutcome::AlreadyPresent;
    failure = {CopySide::Target, m_target.path(), error};
    return CopyOutcome::Failed;
}
