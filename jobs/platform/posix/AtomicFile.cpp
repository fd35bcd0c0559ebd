/*
 * Writes new content under a temporary name beside the target and renames it over the target only
 * once it is complete. The order is open, then write as often as needed, then commit; a handle of
 * -1 means there is nothing to clean up. An object dropped before commit closes and removes its
 * temporary, leaving the target untouched.
 */
#include "platform/AtomicFile.h"

#include "platform/TemporaryName.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

AtomicFile::AtomicFile(std::filesystem::path target)
    : m_target(std::move(target))
{
}

AtomicFile::~AtomicFile()
{
    discard();
}

void AtomicFile::discard()
{
    if (m_handle < 0)
        return;
    ::close(int(m_handle));
    ::unlink(m_temporary.c_str());
    m_handle = -1;
}

bool AtomicFile::open(SystemError &error)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_temporary = temporaryBeside(m_target);
        const int fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_handle = fd;
            return true;
        }
        // Only a name already taken is worth another random one; any other error ends the
        // attempts.
        if (errno != EEXIST)
            break;
    }
    error = SystemError::last();
    return false;
}

bool AtomicFile::write(std::string_view bytes, SystemError &error)
{
    while (!bytes.empty()) {
        const ssize_t put = ::write(int(m_handle), bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            error = put == 0 ? SystemError{ENOSPC, "no space left on device"} : SystemError::last();
            return false;
        }
        bytes.remove_prefix(size_t(put));
    }
    return true;
}

bool AtomicFile::commit(SystemError &error)
{
    // Given up first, so the destructor neither closes the descriptor nor unlinks the name again.
    const int fd = int(std::exchange(m_handle, -1));
    // On disk before its name is: after a power cut the target is the old file or the new one, never empty.
    const bool flushed = ::fdatasync(fd) == 0;
    // Read before close, which may overwrite errno.
    const SystemError flushError = SystemError::last();
    const bool closed = ::close(fd) == 0;
    if (!flushed || !closed || ::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        error = flushed ? SystemError::last() : flushError;
        ::unlink(m_temporary.c_str());
        return false;
    }
    return true;
}
