#include "platform/SystemError.h"

#include <cerrno>
#include <cstring>

SystemError SystemError::last()
{
    const int code = errno;
    return {code, std::strerror(code)};
}
