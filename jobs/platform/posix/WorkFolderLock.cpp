#include "platform/WorkFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {
constexpr char kLockName[] = ".kelvarn.lock";
}

LockOutcome WorkFolderLock::take(
    const std::filesystem::path &folder, std::optional<WorkFolderLock> &lock, SystemError &error)
{
    const std::filesystem::path path = folder / kLockName;
    // Read-only: a lock file left by another user locks as well.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = SystemError::last();
        return LockOutcome::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = SystemError::last();
        ::close(fd);
        return error.code == EWOULDBLOCK ? LockOutcome::HeldByAnotherJob : LockOutcome::Failed;
    }
    lock.emplace(WorkFolderLock(fd));
    return LockOutcome::Taken;
}

WorkFolderLock::WorkFolderLock(WorkFolderLock &&other) noexcept
    : m_handle(std::exchange(other.m_handle, -1))
{
}

WorkFolderLock::~WorkFolderLock()
{
    if (m_handle >= 0)
        ::close(int(m_handle));
}
