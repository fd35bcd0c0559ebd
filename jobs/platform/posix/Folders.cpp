#include "platform/Folders.h"

#include "LongPath.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The kind of an entry, links followed; nullopt for anything else.
std::optional<EntryKind> kindOf(int folder, const dirent &entry)
{
    unsigned char type = entry.d_type;
    // Only links and file systems that do not tell the type cost a stat.
    if (type == DT_LNK || type == DT_UNKNOWN) {
        struct stat info;
        if (::fstatat(folder, entry.d_name, &info, 0) != 0)
            return std::nullopt;
        type = S_ISREG(info.st_mode) ? DT_REG : S_ISDIR(info.st_mode) ? DT_DIR : DT_UNKNOWN;
    }
    if (type == DT_REG)
        return EntryKind::File;
    if (type == DT_DIR)
        return EntryKind::Folder;
    return std::nullopt;
}

} // namespace

std::optional<FolderHandle> FolderHandle::open(const std::filesystem::path &path, SystemError &error)
{
    return opened(openLongPath(path, O_RDONLY | O_DIRECTORY), path, error);
}

std::optional<FolderHandle> FolderHandle::openChild(const std::filesystem::path &name, SystemError &error) const
{
    return opened(::openat(int(m_handle), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), m_path / name, error);
}

std::optional<FolderHandle> FolderHandle::opened(std::intptr_t handle, std::filesystem::path path, SystemError &error)
{
    struct stat info;
    if (handle < 0 || ::fstat(int(handle), &info) != 0) {
        error = SystemError::last();
        if (handle >= 0)
            ::close(int(handle));
        return std::nullopt;
    }
    return FolderHandle(handle, std::move(path), {std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)});
}

FolderHandle::FolderHandle(FolderHandle &&other) noexcept
    : m_handle(std::exchange(other.m_handle, -1))
    , m_path(std::move(other.m_path))
    , m_id(other.m_id)
{
}

FolderHandle &FolderHandle::operator=(FolderHandle &&other) noexcept
{
    std::swap(m_handle, other.m_handle);
    std::swap(m_path, other.m_path);
    std::swap(m_id, other.m_id);
    return *this;
}

FolderHandle::~FolderHandle()
{
    if (m_handle >= 0)
        ::close(int(m_handle));
}

std::optional<std::vector<FolderEntry>> FolderHandle::entries(SystemError &error) const
{
    // fdopendir takes the descriptor it is given: give it its own, reading from the start.
    const int fd = ::openat(int(m_handle), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *folder = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!folder) {
        error = SystemError::last();
        if (fd >= 0)
            ::close(fd);
        return std::nullopt;
    }
    std::vector<FolderEntry> entries;
    errno = 0;
    while (const dirent *entry = ::readdir(folder)) {
        if (entry->d_name[0] != '.') // hidden, and "." and ".."
            if (const auto kind = kindOf(::dirfd(folder), *entry))
                entries.push_back({entry->d_name, *kind});
        errno = 0;
    }
    const SystemError readError = SystemError::last();
    ::closedir(folder);
    if (readError.code != 0) {
        error = readError;
        return std::nullopt;
    }
    return entries;
}
