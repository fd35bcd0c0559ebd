#include "LongPath.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// Up to this many bytes of path go to one openat call.
constexpr std::size_t kPieceBytes = PATH_MAX / 2;

// Opens the folder below at (relative to it) that holds the rest of the
// path, by pieces. Returns the folder's descriptor or -1.
int openFolderPiece(int at, const std::string &piece)
{
    const int fd = ::openat(at, piece.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (at != AT_FDCWD)
        ::close(at);
    return fd;
}

} // namespace

int openLongPath(const std::filesystem::path &path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd >= 0 || errno != ENAMETOOLONG)
        return fd;
    int at = AT_FDCWD;
    std::string piece = path.is_absolute() ? "/" : "";
    const std::filesystem::path parent = path.parent_path();
    for (const std::filesystem::path &part : parent.relative_path()) {
        if (piece.size() + part.native().size() + 1 > kPieceBytes) {
            if ((at = openFolderPiece(at, piece)) < 0)
                return -1;
            piece.clear();
        }
        piece += part.native();
        piece += '/';
    }
    piece += path.filename().native();
    const int opened = ::openat(at, piece.c_str(), flags | O_CLOEXEC);
    const int openError = errno;
    if (at != AT_FDCWD)
        ::close(at);
    errno = openError;
    return opened;
}
