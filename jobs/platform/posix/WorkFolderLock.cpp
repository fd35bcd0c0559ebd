#include "platform/WorkFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

LockOutcome WorkFolderLock::take(
    const std::filesystem::path &folder, std::optional<WorkFolderLock> &lock, SystemError &error)
{
    // The folder itself is locked, so no file is made or left behind, and
    // whoever may list the folder (any user a shared folder admits) is kept
    // out by the same lock whatever their umask.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
