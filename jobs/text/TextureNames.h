#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The relative path ("/" separated) that a texture name written the Windows
// way ("act\act_a") stands for below the textures folder. Empty and "." parts
// are dropped. A name that could reach outside the folder (a ".." part, or a
// part with ":", a drive or a stream) stands for no path at all.
std::optional<std::u16string> textureRelativePath(std::u16string_view name);

// The texture a line of a sequence file names: a line ending in "." and three
// characters loses those four ("fx\fire01.tga" names "fx\fire01").
std::u16string frameTextureName(std::u16string_view line);

// The folder part of a texture name or path: all before its last "\" or "/";
// empty at the top.
std::u16string textureFolder(std::u16string_view name);

// True when the name has a folder part of its own ("ui\ui_a" or "ui/ui_a").
bool namesAFolder(std::u16string_view name);

// The files a texture name is found as below the textures folder: NAME.dds,
// else NAME.seq, a sequence of frames.
inline constexpr std::u16string_view kImageExtension = u".dds";
inline constexpr std::u16string_view kSequenceExtension = u".seq";

// True when file is a sequence, its extension spelt in any letter case.
bool isSequenceFile(const std::filesystem::path &file);
