#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// The character of each byte of an 8-bit code page; nullopt for a byte the
// code page leaves undefined. nullopt as a whole when name is not an 8-bit
// code page known here.
using CodePageCharacters = std::array<std::optional<char16_t>, 256>;
std::optional<CodePageCharacters> codePageCharacters(const std::string &name);

// The names of the 8-bit code pages accepted here, for a message.
std::vector<std::string> eightBitCodePageNames();
