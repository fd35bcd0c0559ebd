#pragma once

#include "CodePage.h"

#include <filesystem>
#include <string>

// The text of a file or folder name from the disk: UTF-8 bytes as UTF-8, any
// other bytes (a name from a Windows archive) as the code page's characters.
// On Windows names are UTF-16 already.
std::u16string nameText(const std::filesystem::path &name, const CodePage &codePage);

// The text of a relative path, each part as nameText gives it, joined with
// separator.
std::u16string relativePathText(const std::filesystem::path &relative, const CodePage &codePage,
    char16_t separator = std::filesystem::path::preferred_separator);
