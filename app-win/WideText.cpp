#include "WideText.h"

#include "platform/Unicode.h"

std::wstring wideText(std::string_view utf8)
{
    // The core's messages are UTF-8; should one not be, it still shows, marked.
    const std::u16string text = decodeUtf8(utf8).value_or(u"\uFFFD");
    return {text.begin(), text.end()};
}
