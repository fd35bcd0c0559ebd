/*
 * Pairs errno codes with their strerror text.
 */
#include "platform/SystemError.h"

#include <cerrno>
#include <cstring>

bool SystemError::leavesNoRoom() const
{
    return code == ENOSPC || code == EDQUOT || code == EROFS;
}

SystemError SystemError::last()
{
    // Copied first, as strerror may itself change errno.
    const int code = errno;
    return {code, std::strerror(code)};
}

SystemError SystemError::accessDenied()
{
    return {EACCES, std::strerror(EACCES)};
}
