#pragma once

#include <string>
#include <string_view>

// The key under which NTFS compares a name: its UTF-16 code units in upper
// case (one table from the Unicode data, the same on every platform).
std::u16string ntfsKey(std::u16string_view name);
// ntfsKey(name) appended to key, with no string of its own.
void appendNtfsKey(std::u16string &key, std::u16string_view name);
