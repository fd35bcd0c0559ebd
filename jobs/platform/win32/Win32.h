#pragma once

// The Windows API with nothing the platform layer does not use, and without
// the min/max macros that break the standard library.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <string_view>

// UTF-16 text as the wide characters the API takes (both are 16 bits on Windows).
inline const wchar_t *wideChars(std::u16string_view text)
{
    return reinterpret_cast<const wchar_t *>(text.data());
}

inline std::u16string_view utf16Text(const wchar_t *text, std::size_t length)
{
    return {reinterpret_cast<const char16_t *>(text), length};
}

// A HANDLE kept in the std::intptr_t the platform headers hold; -1 is
// INVALID_HANDLE_VALUE, the "no handle" of both.
inline HANDLE asHandle(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

inline std::intptr_t asInteger(HANDLE handle)
{
    return reinterpret_cast<std::intptr_t>(handle);
}
