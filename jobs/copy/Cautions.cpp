/*
 * Checks a copy's input for two likely mistakes: list lines shaped like paths, and a folder
 * without texture files. Each check returns nullopt when there is nothing to warn of.
 */
#include "copy/Cautions.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace {

char16_t lowerAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

bool endsWithTextureExtension(std::u16string_view line)
{
    constexpr std::array<std::u16string_view, 3> kExtensions{u".dds", u".seq", u".tga"};
    return std::any_of(kExtensions.begin(), kExtensions.end(), [line](std::u16string_view extension) {
        // Strictly longer, so a bare ".dds" does not match. Only the line's letters are lowered,
        // so kExtensions must stay in lower case.
        return line.size() > extension.size()
            && std::equal(extension.begin(), extension.end(), line.end() - std::ptrdiff_t(extension.size()),
                [](char16_t a, char16_t b) { return a == lowerAscii(b); });
    });
}

bool looksLikeAPath(std::u16string_view line)
{
    return line.find(u'/') != std::u16string_view::npos || endsWithTextureExtension(line);
}

} // namespace

std::optional<Caution> pathLikeOriginals(const std::filesystem::path &list, const std::vector<std::u16string> &lines)
{
    Caution caution{Caution::Kind::PathLikeOriginals, list, 0, {}};
    // Only path-like lines reach the increment, and its old value is 0 just once, so example keeps
    // the first of them.
    for (const std::u16string &line : lines)
        if (looksLikeAPath(line) && caution.lines++ == 0)
            caution.example = line;
    if (caution.lines == 0)
        return std::nullopt;
    return caution;
}

std::optional<Caution> noTextureFiles(const std::filesystem::path &folder, const SourceIndex &source)
{
    bool any = false;
    // The walk is not cut short, but once any is true isTextureFile is no longer called.
    source.forEachFile([&any](const std::filesystem::path &relative) { any = any || isTextureFile(relative); });
    if (any)
        return std::nullopt;
    return Caution{Caution::Kind::NoTextureFiles, folder, 0, {}};
}
