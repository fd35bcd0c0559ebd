#include "text/CodePage.h"

#include "platform/CodePageTable.h"

#include <algorithm>

namespace {

// A byte the code page leaves undefined stands for the character of its own
// value; where a defined byte has that character already (or where two bytes
// share one), the byte stands for one of the private use area instead, so
// that every byte comes back.
std::array<char16_t, 256> everyByteDistinct(const CodePageCharacters &defined)
{
    std::unordered_map<char16_t, int> owner;
    for (int byte = 0; byte < 256; ++byte) // defined bytes first
        if (defined[size_t(byte)])
            owner.try_emplace(*defined[size_t(byte)], byte);
    std::array<char16_t, 256> characters{};
    for (int byte = 0; byte < 256; ++byte) {
        char16_t &character = characters[size_t(byte)];
        character = defined[size_t(byte)].value_or(char16_t(byte));
        const auto [taken, fresh] = owner.try_emplace(character, byte);
        if (!fresh && taken->second != byte)
            character = char16_t(CodePage::kStandInBase + byte);
    }
    return characters;
}

// The bytes that stand for the code page's own character: any encoder of the
// code page gives them back from their text.
std::bitset<256> ownBytes(const CodePageCharacters &defined, const std::array<char16_t, 256> &characters)
{
    std::bitset<256> own;
    for (std::size_t byte = 0; byte < 256; ++byte)
        own[byte] = defined[byte] == characters[byte];
    return own;
}

} // namespace

std::optional<CodePage> CodePage::named(const std::string &name)
{
    const auto defined = codePageCharacters(name);
    if (!defined)
        return std::nullopt;
    const std::array<char16_t, 256> characters = everyByteDistinct(*defined);
    return CodePage(name, characters, ownBytes(*defined, characters));
}

CodePage::CodePage(std::string name, const std::array<char16_t, 256> &characters, const std::bitset<256> &own)
    : m_name(std::move(name))
    , m_characters(characters)
    , m_own(own)
{
    // Backwards, so that of two bytes with one character the first wins.
    for (int byte = 255; byte >= 0; --byte)
        m_bytes[characters[size_t(byte)]] = static_cast<char>(byte);
}

std::u16string CodePage::decode(std::string_view bytes) const
{
    std::u16string text(bytes.size(), u'\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        text[i] = m_characters[static_cast<unsigned char>(bytes[i])];
    return text;
}

std::string CodePage::encode(std::u16string_view text) const
{
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit < 0x80 && m_characters[unit] == unit) {
            bytes += static_cast<char>(unit);
            continue;
        }
        const auto found = m_bytes.find(unit);
        bytes += found != m_bytes.end() ? found->second : '?';
        // A character outside the BMP is two units and one "?".
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            ++i;
    }
    return bytes;
}

bool CodePage::ownsEvery(std::string_view bytes) const
{
    return std::all_of(
        bytes.begin(), bytes.end(), [this](char byte) { return m_own[static_cast<unsigned char>(byte)]; });
}
