/*
 * Takes texture names apart as text, without looking at the disk. Both slashes count as separators
 * throughout; textureRelativePath rebuilds a name part by part and gives up at the first part it
 * refuses.
 */
#include "text/TextureNames.h"

#include <algorithm>

namespace {
bool isSeparator(char16_t c)
{
    return c == u'\\' || c == u'/';
}
} // namespace

std::optional<std::u16string> textureRelativePath(std::u16string_view name)
{
    std::u16string path;
    path.reserve(name.size());
    while (!name.empty()) {
        const auto separator = std::find_if(name.begin(), name.end(), isSeparator);
        const std::u16string_view part = name.substr(0, size_t(separator - name.begin()));
        // Removes the part and its separator; the last part has none, so min stops at what is left
        // (5 units for "act_a", not 6).
        name.remove_prefix(std::min(part.size() + 1, name.size()));
        if (part == u".." || part.find(u':') != std::u16string_view::npos)
            return std::nullopt;
        if (part.empty() || part == u".")
            continue;
        if (!path.empty())
            path += u'/';
        path += part;
    }
    // A name that is empty or holds only dropped parts gives an empty path, not nullopt.
    return path;
}

std::u16string frameTextureName(std::u16string_view line)
{
    // Only the dot's place counts: "a.jpeg" stays whole, while ".tga" becomes empty.
    const bool hasExtension = line.size() >= 4 && line[line.size() - 4] == u'.';
    return std::u16string(hasExtension ? line.substr(0, line.size() - 4) : line);
}

std::u16string textureFolder(std::u16string_view name)
{
    const std::size_t cut = name.find_last_of(u"\\/");
    return cut == std::u16string_view::npos ? std::u16string() : std::u16string(name.substr(0, cut));
}

bool namesAFolder(std::u16string_view name)
{
    return name.find_first_of(u"\\/") != std::u16string_view::npos;
}

bool isSequenceFile(const std::filesystem::path &file)
{
    const std::u16string extension = file.extension().u16string();
    return std::equal(extension.begin(), extension.end(), kSequenceExtension.begin(), kSequenceExtension.end(),
        [](char16_t a, char16_t b) { return (a >= u'A' && a <= u'Z' ? char16_t(a - u'A' + u'a') : a) == b; });
}
