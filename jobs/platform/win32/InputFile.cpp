#include "platform/InputFile.h"

#include "Handle.h"
#include "LongPath.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kMaxRead = std::size_t(1) << 30;

// A file on a disk, not a folder: never a pipe, a console or another device.
bool isRegularFile(HANDLE handle, BY_HANDLE_FILE_INFORMATION &info)
{
    return ::GetFileType(handle) == FILE_TYPE_DISK && ::GetFileInformationByHandle(handle, &info)
        && !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

} // namespace

std::optional<InputFile> InputFile::open(const std::filesystem::path &path, SystemError &error)
{
    // Backup semantics open a folder too, so that it is refused as not a file
    // rather than with "access denied".
    UniqueHandle file(
        ::CreateFileW(longPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid()) {
        error = SystemError::last();
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (!isRegularFile(file.get(), info)) {
        error = SystemError::because("not a regular file");
        return std::nullopt;
    }
    const std::uint64_t size = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return InputFile(asInteger(file.release()), size);
}

InputFile::InputFile(InputFile &&other) noexcept
    : m_handle(std::exchange(other.m_handle, asInteger(INVALID_HANDLE_VALUE)))
    , m_size(other.m_size)
{
}

InputFile &InputFile::operator=(InputFile &&other) noexcept
{
    std::swap(m_handle, other.m_handle);
    std::swap(m_size, other.m_size);
    return *this;
}

InputFile::~InputFile()
{
    // Nothing was written, so closing cannot lose anything.
    const UniqueHandle closing(asHandle(m_handle));
}

std::optional<std::size_t> InputFile::read(char *buffer, std::size_t size, SystemError &error)
{
    DWORD got = 0;
    if (!::ReadFile(asHandle(m_handle), buffer, static_cast<DWORD>(std::min(size, kMaxRead)), &got, nullptr)) {
        error = SystemError::last();
        return std::nullopt;
    }
    return got;
}
