/*
 * Looks paths up with stat, which follows links, so a link is reported as what it leads to.
 */
#include "platform/FileFacts.h"

#include <cerrno>
#include <sys/stat.h>

std::optional<FileFacts> lookAt(const std::filesystem::path &path, SystemError &error)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) {
        // Nothing there is an answer, not a failure: error stays untouched. A dangling link ends
        // here too.
        if (errno == ENOENT || errno == ENOTDIR)
            return FileFacts{};
        error = SystemError::last();
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode))
        return FileFacts{FileKind::Folder};
    if (S_ISREG(info.st_mode))
        return FileFacts{FileKind::RegularFile, std::uint64_t(info.st_size)};
    return FileFacts{FileKind::Other};
}

bool sameFile(const std::filesystem::path &a, const std::filesystem::path &b)
{
    struct stat first;
    struct stat second;
    // Inode numbers are unique only within one device, so both must match; a failed stat gives
    // false.
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}
