/*
 * Turns paths into text and back. Where names are bytes, nameText tries UTF-8 first and falls back
 * to the code page, and the path functions pass it one name at a time, so a single path may mix
 * both. On Windows the native UTF-16 units are copied and the code page goes unused.
 */
#include "text/NameText.h"

#include "platform/Unicode.h"

std::u16string nameText(const std::filesystem::path &name, const CodePage &codePage)
{
#ifdef _WIN32
    (void)codePage;
    const std::wstring &native = name.native();
    return std::u16string(native.begin(), native.end());
#else
    const std::string &bytes = name.native();
    if (auto text = decodeUtf8(bytes))
        return std::move(*text);
    return codePage.decode(bytes);
#endif
}

std::u16string relativePathText(const std::filesystem::path &relative, const CodePage &codePage, char16_t separator)
{
    std::u16string text;
    for (const std::filesystem::path &part : relative) {
        if (!text.empty())
            text += separator;
        text += nameText(part, codePage);
    }
    return text;
}

std::u16string pathNameText(const std::filesystem::path &path, const CodePage &codePage)
{
#ifdef _WIN32
    return nameText(path, codePage);
#else
    // Split at the separator's byte: the names between keep their own bytes.
    const std::string_view bytes = path.native();
    std::u16string text;
    // For "/a/b" the first name is empty, which keeps the leading "/", then come "a" and "b". At
    // the last name end is npos, and substr cuts the oversized length at the end of the bytes.
    for (std::size_t start = 0;;) {
        const std::size_t end = bytes.find('/', start);
        text += nameText(std::string(bytes.substr(start, end - start)), codePage);
        if (end == std::string_view::npos)
            return text;
        text += u'/';
        start = end + 1;
    }
#endif
}

std::optional<std::string> pathBytes(const std::filesystem::path &path)
{
#ifdef _WIN32
    (void)path;
    return std::nullopt;
#else
    return path.native();
#endif
}

std::filesystem::path pathOfText(const std::string &text)
{
    // On POSIX a path of char8_t keeps its bytes; on Windows it reads them as UTF-8.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string pathText(const std::filesystem::path &path)
{
#ifdef _WIN32
    const std::wstring &native = path.native();
    return toUtf8(std::u16string(native.begin(), native.end()));
#else
    return path.native(); // the name's own bytes, whatever they are
#endif
}
