#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// An 8-bit code page: texture names in model files and the program's text
// files are written in one. Every byte decodes to one character and encodes
// back to the same byte; a byte the code page leaves undefined decodes to
// U+0080 to U+00FF of its own value (or, where a defined byte has that
// character, to kStandInBase plus its value).
class CodePage {
public:
    // The code page of that name; nullopt when it is unknown or not 8-bit.
    static std::optional<CodePage> named(const std::string &name);
    // Where the characters of undefined bytes lie when the byte's own value is taken.
    static constexpr char16_t kStandInBase = 0xF700;

    // windows-1251: the names in these games' data are in it.
    static std::string defaultName() { return "windows-1251"; }

    const std::string &name() const { return m_name; }
    std::u16string decode(std::string_view bytes) const;
    // Characters the code page cannot hold come out as "?".
    std::string encode(std::u16string_view text) const;
    // True when every one of bytes is a character the code page defines (not
    // an undefined byte's stand-in): then any encoder of the code page gives
    // the bytes back from their text.
    bool ownsEvery(std::string_view bytes) const;

private:
    CodePage(std::string name, const std::array<char16_t, 256> &characters, const std::bitset<256> &own);

    std::string m_name;
    std::array<char16_t, 256> m_characters;
    std::bitset<256> m_own;
    std::unordered_map<char16_t, char> m_bytes;
};
