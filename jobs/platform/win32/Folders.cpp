/*
 * Opens folders, lists their visible entries and resolves where an entry really lies. A folder is
 * held as its long path and its identity on the volume, with no system handle kept open, so each
 * later call goes by the path again. Listing sorts entries into files and folders, looking behind
 * links for the kind of their target, and leaves out what is neither. Failures come back as an
 * empty optional with the error set.
 */
#include "platform/Folders.h"

#include "Handle.h"
#include "LongPath.h"

#include <utility>

namespace {

constexpr std::intptr_t kNoHandle = -1; // the folder is listed by its path

// In UTF-16 units, the \\?\ form's limit.
constexpr std::size_t kLongestPath = 32768;

constexpr DWORD kHiddenAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// What an entry is, links and junctions followed; nullopt for a device or a
// dangling link.
std::optional<EntryKind> kindBehindLink(const std::filesystem::path &path)
{
    // The path needs no lengthening here: it is built on the folder's own, which open has already
    // put through longPath. Without backup semantics a link to a folder would fail to open and be
    // dropped as if dangling.
    const UniqueHandle target(
        ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!target.valid() || !::GetFileInformationByHandle(target.get(), &info)
        || (info.dwFileAttributes & FILE_ATTRIBUTE_DEVICE))
        return std::nullopt;
    return info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? EntryKind::Folder : EntryKind::File;
}

std::optional<EntryKind> entryKind(const std::filesystem::path &folder, const WIN32_FIND_DATAW &found)
{
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DEVICE)
        return std::nullopt;
    // Tested before the folder attribute, because a junction carries both: taken as a plain
    // folder, one whose target is gone would still be listed.
    if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return kindBehindLink(folder / found.cFileName);
    return found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? EntryKind::Folder : EntryKind::File;
}

bool isHidden(const WIN32_FIND_DATAW &found)
{
    // The dot test also drops "." and "..", which the search returns among the entries; a walk
    // down the tree would otherwise go round in them.
    return found.cFileName[0] == L'.' || (found.dwFileAttributes & kHiddenAttributes);
}

// Closes a search when dropped.
struct SearchHandle {
    HANDLE handle;
    ~SearchHandle()
    {
        if (handle != INVALID_HANDLE_VALUE)
            ::FindClose(handle);
    }
};

} // namespace

std::optional<FolderHandle> FolderHandle::open(const std::filesystem::path &path, SystemError &error)
{
    std::filesystem::path full = longPath(path);
    // Opening follows a link or a junction, so the identity is the folder's own.
    const UniqueHandle folder(
        ::CreateFileW(full.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!folder.valid() || !::GetFileInformationByHandle(folder.get(), &info)) {
        error = SystemError::last();
        return std::nullopt;
    }
    if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        error = SystemError::because("not a folder");
        return std::nullopt;
    }
    // The index comes in two 32-bit halves; joined with the volume's number, it is equal for two
    // paths that lead to the same folder.
    const FolderId id{info.dwVolumeSerialNumber, (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
    return FolderHandle(kNoHandle, std::move(full), id);
}

std::optional<FolderHandle> FolderHandle::openChild(const std::filesystem::path &name, SystemError &error) const
{
    return open(m_path / name, error);
}

FolderHandle::FolderHandle(FolderHandle &&other) noexcept
    : m_handle(std::exchange(other.m_handle, kNoHandle))
    , m_path(std::move(other.m_path))
    , m_id(other.m_id)
{
}

FolderHandle &FolderHandle::operator=(FolderHandle &&other) noexcept
{
    // Swapping leaves this object's former state in other and stays harmless on self-assignment.
    std::swap(m_handle, other.m_handle);
    std::swap(m_path, other.m_path);
    std::swap(m_id, other.m_id);
    return *this;
}

FolderHandle::~FolderHandle() = default;

std::optional<std::vector<FolderEntry>> FolderHandle::entries(SystemError &error) const
{
    WIN32_FIND_DATAW found;
    const SearchHandle search{::FindFirstFileExW(
        (m_path / L"*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH)};
    if (search.handle == INVALID_HANDLE_VALUE) {
        error = SystemError::last();
        return std::nullopt;
    }
    std::vector<FolderEntry> entries;
    // The continue below jumps to the loop's condition, so a skipped entry still moves the search
    // on.
    do {
        if (isHidden(found))
            continue;
        if (const auto kind = entryKind(m_path, found))
            entries.push_back({found.cFileName, *kind,
                (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ? EntryReach::ThroughLink
                                                                        : EntryReach::Itself});
    } while (::FindNextFileW(search.handle, &found));
    // The loop ends both at the last entry and on an error, and only the error code tells which.
    // It must be read before any other system call can change it. A listing broken off midway is
    // given up whole rather than returned short.
    if (::GetLastError() != ERROR_NO_MORE_FILES) {
        error = SystemError::last();
        return std::nullopt;
    }
    return entries;
}

std::optional<std::filesystem::path> FolderHandle::finalPath(
    const std::filesystem::path &name, SystemError &error) const
{
    const UniqueHandle entry(::CreateFileW((m_path / name).c_str(), FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
        nullptr));
    // As long as a path can be: asked for the length first, Wine fails on a long one.
    std::wstring final(kLongestPath, L'\0');
    const DWORD length
        = entry.valid() ? ::GetFinalPathNameByHandleW(entry.get(), final.data(), DWORD(final.size()), 0) : 0;
    // On success the length leaves out the terminating null and so is below the buffer's size; a
    // result that did not fit gives the size needed instead, and 0 stands for a failed open or
    // query.
    if (length == 0 || length >= final.size()) {
        error = SystemError::last();
        return std::nullopt;
    }
    final.resize(length);
    return std::filesystem::path(final);
}
