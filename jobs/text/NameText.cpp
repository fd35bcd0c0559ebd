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
