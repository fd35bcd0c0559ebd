/*
 * Searches backwards from the end; null when c is absent.
 */
#include "platform/MemorySearch.h"

#include <cstring>

const char *lastByte(const char *data, char c, std::size_t size)
{
    return static_cast<const char *>(::memrchr(data, c, size));
}
