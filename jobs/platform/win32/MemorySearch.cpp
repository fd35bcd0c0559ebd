#include "platform/MemorySearch.h"

#include <string_view>

// Windows has no memrchr; the library's reverse search does the same.
const char *lastByte(const char *data, char c, std::size_t size)
{
    const std::size_t at = std::string_view(data, size).rfind(c);
    return at == std::string_view::npos ? nullptr : data + at;
}
