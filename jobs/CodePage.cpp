/*
 * Converts between bytes and UTF-16 units one for one, decoding through a table of 256 characters
 * and encoding through its inverse map.
 */
#include "CodePage.h"

#include "platform/CodePageTable.h"

std::optional<CodePage> CodePage::named(const std::string &name)
{
    const auto characters = codePageCharacters(name);
    if (!characters)
        return std::nullopt;
    return CodePage(name, *characters);
}

CodePage::CodePage(std::string name, const std::array<char16_t, 256> &characters)
    : m_name(std::move(name))
    , m_characters(characters)
{
    // Backwards, so that of two bytes with one character the first wins.
    for (int byte = 255; byte >= 0; --byte)
        m_bytes[characters[size_t(byte)]] = static_cast<char>(byte);
}

std::u16string CodePage::decode(std::string_view bytes) const
{
    std::u16string text(bytes.size(), u'\0');
    // The cast keeps bytes from 0x80 up positive: 0xE0 indexes 224, where a signed char would give
    // -32.
    for (size_t i = 0; i < bytes.size(); ++i)
        text[i] = m_characters[static_cast<unsigned char>(bytes[i])];
    return text;
}

std::string CodePage::encode(std::u16string_view text) const
{
    // Filled with question marks, so a unit found in neither branch below needs no step of its
    // own, and the result has one byte for each unit.
    std::string bytes(text.size(), '?');
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit < 0x80 && m_characters[unit] == unit) {
            bytes[i] = static_cast<char>(unit);
        } else if (const auto found = m_bytes.find(unit); found != m_bytes.end()) {
            bytes[i] = found->second;
        }
    }
    return bytes;
}
