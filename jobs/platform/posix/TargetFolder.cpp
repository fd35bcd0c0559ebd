#include "TargetFolder.h"

#include "LongPath.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why a folder below root could not be opened: a link is named as one, as
// the system's "Too many levels of symbolic links" would mislead.
SystemError whyNotOpened(int folder, const std::filesystem::path &name)
{
    const SystemError error = SystemError::last();
    struct stat info;
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode))
        return linkOnTheWay();
    return error;
}

// The subfolder name of folder, made first when it is missing and asked for.
int openBelow(int folder, const std::filesystem::path &name, MissingFolders missing)
{
    const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    const int fd = ::openat(folder, name.c_str(), flags);
    if (fd >= 0 || errno != ENOENT || missing == MissingFolders::Leave)
        return fd;
    // Another copy may make the same folder at the same time.
    if (::mkdirat(folder, name.c_str(), 0777) != 0 && errno != EEXIST)
        return -1;
    return ::openat(folder, name.c_str(), flags);
}

// target.root, made first when it is missing and asked for (its parent, the work folder, is there).
int openRoot(const std::filesystem::path &root, MissingFolders missing)
{
    const int fd = openLongPath(root, O_RDONLY | O_DIRECTORY);
    if (fd >= 0 || errno != ENOENT || missing == MissingFolders::Leave)
        return fd;
    if (::mkdir(root.c_str(), 0777) != 0 && errno != EEXIST)
        return -1;
    return openLongPath(root, O_RDONLY | O_DIRECTORY);
}

} // namespace

Descriptor::~Descriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

namespace {

// Opens the folders of target's way as far as they are there or, with
// MissingFolders::Make, can be made.
std::optional<DeepestFolder> reachTargetFolder(const TargetPlace &target, MissingFolders missing, CopyFailure &failure)
{
    Descriptor folder(openRoot(target.root, missing));
    if (folder.get() < 0) {
        failure = {CopySide::Target, target.path(), SystemError::last()};
        return std::nullopt;
    }
    std::filesystem::path reached = target.root;
    for (const std::filesystem::path &name : target.relative.parent_path()) {
        Descriptor below(openBelow(folder.get(), name, missing));
        if (below.get() < 0 && errno == ENOENT && missing == MissingFolders::Leave)
            break;
        if (below.get() < 0) {
            failure = {CopySide::Target, target.path(), whyNotOpened(folder.get(), name)};
            return std::nullopt;
        }
        folder = std::move(below);
        reached /= name;
    }
    return DeepestFolder{std::move(folder), std::move(reached)};
}

} // namespace

std::optional<DeepestFolder> deepestTargetFolder(const TargetPlace &target, CopyFailure &failure)
{
    return reachTargetFolder(target, MissingFolders::Leave, failure);
}

std::optional<Descriptor> openTargetFolder(const TargetPlace &target, MissingFolders missing, CopyFailure &failure)
{
    std::optional<DeepestFolder> deepest = reachTargetFolder(target, missing, failure);
    if (!deepest)
        return std::nullopt;
    if (deepest->path != target.path().parent_path()) {
        failure = {CopySide::Target, target.path(), {ENOENT, std::strerror(ENOENT)}};
        return std::nullopt;
    }
    return std::move(deepest->folder);
}
