/*
 * Pairs a Win32 error code with the system's message for it, trimmed and turned into UTF-8. The
 * last error belongs to the calling thread, so it must be fetched straight after the failed call,
 * before another call replaces it.
 */
#include "platform/SystemError.h"

#include "platform/Unicode.h"
#include "Win32.h"

#include <string_view>

namespace {

// The system's message for code in the user's language, without the closing
// full stop and line break, as the POSIX strerror texts read.
std::string systemMessage(DWORD code)
{
    wchar_t *buffer = nullptr;
    // No arguments are passed, so inserts such as %1 must stay as they are; the system allocates
    // the buffer, which LocalFree releases.
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
            | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    if (length == 0)
        return "system error " + std::to_string(code);
    std::u16string_view text = utf16Text(buffer, length);
    while (
        !text.empty() && (text.back() == u' ' || text.back() == u'.' || text.back() == u'\r' || text.back() == u'\n'))
        text.remove_suffix(1);
    std::string message = toUtf8(text);
    ::LocalFree(buffer);
    return message;
}

} // namespace

bool SystemError::leavesNoRoom() const
{
    return code == ERROR_DISK_FULL || code == ERROR_HANDLE_DISK_FULL || code == ERROR_WRITE_PROTECT;
}

SystemError SystemError::last()
{
    // Read before systemMessage, whose own calls may change it.
    const DWORD code = ::GetLastError();
    return {static_cast<int>(code), systemMessage(code)};
}

SystemError SystemError::accessDenied()
{
    return {ERROR_ACCESS_DENIED, systemMessage(ERROR_ACCESS_DENIED)};
}
