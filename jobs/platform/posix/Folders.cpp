/*
 * Holds folders open by descriptor and lists the files and folders in them. Both ways of opening
 * go through opened, which takes over the raw descriptor, records the folder's device and inode as
 * its identity and closes the descriptor if that fails. Children and listings are reached from the
 * descriptor, while finalPath works from the stored path. Each handle owns its descriptor, and -1
 * marks one that was moved from.
 */
#include "platform/Folders.h"

#include "LongPath.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The type of what a name is, as a folder listing tells it; DT_UNKNOWN when it cannot be looked at.
unsigned char typeAt(int folder, const char *name, int flags)
{
    struct stat info;
    if (::fstatat(folder, name, &info, flags) != 0)
        return DT_UNKNOWN;
    return S_ISREG(info.st_mode) ? DT_REG
        : S_ISDIR(info.st_mode)  ? DT_DIR
        : S_ISLNK(info.st_mode)  ? DT_LNK
                                 : DT_UNKNOWN;
}

// The entry, links followed; nullopt for anything else.
std::optional<FolderEntry> entryOf(int folder, const dirent &entry)
{
    unsigned char type = entry.d_type;
    // Only links and file systems that do not tell the type cost a stat.
    if (type == DT_UNKNOWN)
        type = typeAt(folder, entry.d_name, AT_SYMLINK_NOFOLLOW);
    // Settled before type is overwritten with what the link leads to. A link to a folder thus
    // becomes a Folder reached ThroughLink, while a broken link turns into DT_UNKNOWN and is left
    // out.
    const EntryReach reach = type == DT_LNK ? EntryReach::ThroughLink : EntryReach::Itself;
    if (type == DT_LNK)
        type = typeAt(folder, entry.d_name, 0);
    if (type == DT_REG)
        return FolderEntry{entry.d_name, EntryKind::File, reach};
    if (type == DT_DIR)
        return FolderEntry{entry.d_name, EntryKind::Folder, reach};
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
        // Read before the close below can change errno.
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
    // After the swap, other holds this object's former descriptor and closes it when it is
    // destroyed.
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
    // readdir returns null both at the end and on an error; only errno tells them apart, so it
    // must be zero before each call.
    errno = 0;
    while (const dirent *entry = ::readdir(folder)) {
        if (entry->d_name[0] != '.') // hidden, and "." and ".."
            if (std::optional<FolderEntry> found = entryOf(::dirfd(folder), *entry))
                entries.push_back(std::move(*found));
        // Looking at the entry may have set errno, as a broken link does, and the end of the
        // listing would then pass for a read error.
        errno = 0;
    }
    // Kept before closedir can overwrite errno; code 0 means the listing reached its end.
    const SystemError readError = SystemError::last();
    ::closedir(folder);
    if (readError.code != 0) {
        error = readError;
        return std::nullopt;
    }
    return entries;
}

std::optional<std::filesystem::path> FolderHandle::finalPath(
    const std::filesystem::path &name, SystemError &error) const
{
    std::error_code failed;
    // canonical resolves every link on the way and needs the name to exist, so a missing one comes
    // back as an error.
    std::filesystem::path final = std::filesystem::canonical(m_path / name, failed);
    if (!failed)
        return final;
    error = {failed.value(), failed.message()};
    return std::nullopt;
}
