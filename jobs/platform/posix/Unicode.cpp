/*
 * Converts between UTF-8 and UTF-16 with ICU: decoding refuses malformed bytes, while encoding
 * puts U+FFFD for a lone surrogate.
 */
#include "platform/Unicode.h"

#include <unicode/ustring.h>

std::optional<std::u16string> decodeUtf8(std::string_view bytes)
{
    std::u16string text(bytes.size(), u'\0'); // never more code units than bytes
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(text.data(), int32_t(text.size()), &length, bytes.data(), int32_t(bytes.size()), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    text.resize(size_t(length));
    return text;
}

std::string toUtf8(std::u16string_view text)
{
    // Three bytes a unit always suffice: U+20AC takes one unit and three bytes, a surrogate pair
    // two units and four bytes.
    std::string bytes(text.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(
        bytes.data(), int32_t(bytes.size()), &length, text.data(), int32_t(text.size()), 0xFFFD, nullptr, &status);
    bytes.resize(U_FAILURE(status) ? 0 : size_t(length));
    return bytes;
}
