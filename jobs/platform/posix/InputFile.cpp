/*
 * Reads a regular file through one descriptor that the object owns. The size is taken once, when
 * the file is opened, and is not updated afterwards. Moves leave no two objects with the same
 * descriptor, and the destructor closes the one still held.
 */
#include "platform/InputFile.h"

#include "LongPath.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

std::optional<InputFile> InputFile::open(const std::filesystem::path &path, SystemError &error)
{
    // Non-blocking, so that a FIFO put in a file's place cannot hang the job.
    const int fd = openLongPath(path, O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        error = SystemError::last();
        return std::nullopt;
    }
    struct stat info { };
    const bool known = ::fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        // errno says why only when fstat itself failed, and it is read before close can change it.
        error = known ? SystemError::because("not a regular file") : SystemError::last();
        ::close(fd);
        return std::nullopt;
    }
    return InputFile(fd, std::uint64_t(info.st_size));
}

InputFile::InputFile(InputFile &&other) noexcept
    : m_handle(std::exchange(other.m_handle, -1))
    , m_size(other.m_size)
{
}

InputFile &InputFile::operator=(InputFile &&other) noexcept
{
    // The descriptor held until now goes to other, whose destructor closes it.
    std::swap(m_handle, other.m_handle);
    std::swap(m_size, other.m_size);
    return *this;
}

InputFile::~InputFile()
{
    if (m_handle >= 0)
        ::close(int(m_handle));
}

std::optional<std::size_t> InputFile::read(char *buffer, std::size_t size, SystemError &error)
{
    while (true) {
        const ssize_t got = ::read(int(m_handle), buffer, size);
        // Zero is the end of the file, and a count below size is no error.
        if (got >= 0)
            return std::size_t(got);
        if (errno != EINTR) {
            error = SystemError::last();
            return std::nullopt;
        }
    }
}
