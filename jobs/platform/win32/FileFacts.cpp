/*
 * Tells what stands at a path and whether two paths lead to one file. The first is read from the
 * attributes without opening a handle; the second opens both paths and compares what the system
 * reports through the handles.
 */
#include "platform/FileFacts.h"

#include "Handle.h"
#include "LongPath.h"

#include <optional>

namespace {

// The volume and the file's index on it, which name it whatever path leads there.
std::optional<BY_HANDLE_FILE_INFORMATION> identityOf(const std::filesystem::path &path)
{
    // No access asked for: the file's identity only; folders open with backup semantics.
    const UniqueHandle file(
        ::CreateFileW(longPath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION information;
    if (!file.valid() || !::GetFileInformationByHandle(file.get(), &information))
        return std::nullopt;
    return information;
}

} // namespace

std::optional<FileFacts> lookAt(const std::filesystem::path &path, SystemError &error)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(longPath(path).c_str(), GetFileExInfoStandard, &data)) {
        // Nothing there is an answer, not a failure: a missing file or parent folder gives default
        // facts, though error is set by then, so callers must test the returned optional.
        error = SystemError::last();
        if (error.code == ERROR_FILE_NOT_FOUND || error.code == ERROR_PATH_NOT_FOUND)
            return FileFacts{};
        return std::nullopt;
    }
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return FileFacts{FileKind::Folder};
    return FileFacts{FileKind::RegularFile, (std::uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow};
}

bool sameFile(const std::filesystem::path &a, const std::filesystem::path &b)
{
    const std::optional<BY_HANDLE_FILE_INFORMATION> first = identityOf(a);
    const std::optional<BY_HANDLE_FILE_INFORMATION> second = identityOf(b);
    // Two hard links to one file match here; a path that cannot be opened matches nothing, not
    // even itself.
    return first && second && first->dwVolumeSerialNumber == second->dwVolumeSerialNumber
        && first->nFileIndexHigh == second->nFileIndexHigh && first->nFileIndexLow == second->nFileIndexLow;
}
