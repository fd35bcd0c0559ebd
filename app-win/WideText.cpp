#include "WideText.h"

namespace {

constexpr wchar_t kReplacement = 0xFFFD;

// What a lead byte of UTF-8 begins: how many bytes follow it, the range of
// the first of them (narrower after E0, ED, F0 and F4, which would otherwise
// begin overlong forms, surrogates or numbers past U+10FFFF) and its own bits.
struct Lead {
    int following;
    unsigned low;
    unsigned high;
    char32_t bits;
};

constexpr Lead kNoLead = {-1, 0, 0, 0};

Lead leadOf(unsigned char byte)
{
    if (byte < 0x80)
        return {0, 0, 0, byte};
    if (byte >= 0xC2 && byte <= 0xDF)
        return {1, 0x80, 0xBF, char32_t(byte & 0x1F)};
    if (byte >= 0xE0 && byte <= 0xEF)
        return {2, byte == 0xE0 ? 0xA0u : 0x80u, byte == 0xED ? 0x9Fu : 0xBFu, char32_t(byte & 0x0F)};
    if (byte >= 0xF0 && byte <= 0xF4)
        return {3, byte == 0xF0 ? 0x90u : 0x80u, byte == 0xF4 ? 0x8Fu : 0xBFu, char32_t(byte & 0x07)};
    return kNoLead;
}

void appendCharacter(char32_t character, std::wstring &text)
{
    if (character < 0x10000) {
        text += wchar_t(character);
        return;
    }
    character -= 0x10000;
    text += wchar_t(0xD800 + (character >> 10));
    text += wchar_t(0xDC00 + (character & 0x3FF));
}

// Decodes the character at the start of bytes into text; how many bytes it
// took. A byte that begins no character, or a character cut short, is one
// U+FFFD for the bytes up to where it went wrong (Unicode's "maximal subpart").
std::size_t appendNext(std::string_view bytes, std::wstring &text)
{
    const Lead lead = leadOf(static_cast<unsigned char>(bytes[0]));
    if (lead.following < 0) {
        text += kReplacement;
        return 1;
    }
    char32_t character = lead.bits;
    unsigned low = lead.low;
    unsigned high = lead.high;
    std::size_t taken = 1;
    for (int i = 0; i < lead.following; ++i, ++taken) {
        const unsigned byte = taken < bytes.size() ? static_cast<unsigned char>(bytes[taken]) : 0;
        if (byte < low || byte > high) {
            text += kReplacement;
            return taken;
        }
        character = character << 6 | char32_t(byte & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    appendCharacter(character, text);
    return taken;
}

} // namespace

std::wstring wideText(std::string_view utf8)
{
    // The core's messages are UTF-8; should one not be (a name in a code page),
    // its readable parts still show. Not through the system's conversion: Wine's
    // swallows an ASCII byte after a character cut short at the end of the text.
    std::wstring text;
    text.reserve(utf8.size());
    while (!utf8.empty())
        utf8.remove_prefix(appendNext(utf8, text));
    return text;
}
