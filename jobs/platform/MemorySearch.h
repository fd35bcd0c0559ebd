#pragma once

#include <cstddef>

// The last byte equal to c among the size bytes at data; nullptr when none is.
const char *lastByte(const char *data, char c, std::size_t size);
