#pragma once

#include <string>
#include <string_view>

// UTF-16 text of ASCII characters (numbers, our own fixed texts).
inline std::u16string ascii(std::string_view text)
{
    return std::u16string(text.begin(), text.end());
}

// "1: name": a name numbered from 1.
inline std::u16string numbered(std::size_t number, std::u16string_view name)
{
    return ascii(std::to_string(number)) + u": " + std::u16string(name);
}
