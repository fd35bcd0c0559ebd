#pragma once

#include "text/CodePage.h"

#include <filesystem>
#include <optional>
#include <string>

// The text of a file or folder name from the disk: UTF-8 bytes as UTF-8, any
// other bytes (a name from a Windows archive) as the code page's characters.
// On Windows names are UTF-16 already.
std::u16string nameText(const std::filesystem::path &name, const CodePage &codePage);

// The text of a relative path, each part as nameText gives it, joined with
// separator.
std::u16string relativePathText(const std::filesystem::path &relative, const CodePage &codePage,
    char16_t separator = std::filesystem::path::preferred_separator);

// The text of a whole path, absolute or relative, its separators kept and
// each name between them as nameText gives it.
std::u16string pathNameText(const std::filesystem::path &path, const CodePage &codePage);

// The bytes of a path as the system holds them, "/" separated; nullopt on
// Windows, whose names are UTF-16 text already.
std::optional<std::string> pathBytes(const std::filesystem::path &path);

// A path as text for a message: UTF-8, the platform's separators. Where
// the system's names are bytes, they are the text's bytes as they are.
std::string pathText(const std::filesystem::path &path);

// The path whose pathText text is.
std::filesystem::path pathOfText(const std::string &text);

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
