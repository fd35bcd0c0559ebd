#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// The character of each byte of an 8-bit code page. A byte the code page
// leaves undefined stands for U+0080 to U+00FF of the same value, so every
// byte round-trips. nullopt when name is not an 8-bit code page known here.
std::optional<std::array<char16_t, 256>> codePageCharacters(const std::string &name);

// The names of the 8-bit code pages accepted here, for a message.
std::vector<std::string> eightBitCodePageNames();
