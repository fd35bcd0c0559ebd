#include "platform/CodePageTable.h"

#include "Win32.h"

#include <algorithm>
#include <charconv>
#include <cwchar>
#include <string_view>
#include <utility>

namespace {

// Numbers 0 to 3 stand for the user's and the thread's code pages, not for
// one of their own; real code page numbers are below 65536.
constexpr UINT kFirstOwnNumber = 4;
constexpr UINT kNumberLimit = 65536;

// Names with no number of the system's in them.
constexpr std::pair<std::string_view, UINT> kNamedCodePages[] = {
    {"koi8-r", 20866},
    {"koi8-u", 21866},
    {"macintosh", 10000},
    {"x-mac-cyrillic", 10007},
};

// Names made of a prefix and the system's code page number (or, for
// ISO 8859, its part number).
constexpr std::pair<std::string_view, UINT> kNumberedPrefixes[] = {
    {"windows-", 0},
    {"cp", 0},
    {"ibm", 0},
    {"iso-8859-", 28590},
};

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

std::optional<UINT> numberAfter(std::string_view name, std::string_view prefix)
{
    if (!name.starts_with(prefix) || name.size() == prefix.size())
        return std::nullopt;
    UINT number = 0;
    const char *end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + prefix.size(), end, number);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

std::optional<UINT> codePageNumber(const std::string &givenName)
{
    const std::string name = lowerCase(givenName);
    for (const auto &[known, number] : kNamedCodePages)
        if (name == known)
            return number;
    for (const auto &[prefix, base] : kNumberedPrefixes)
        if (const auto number = numberAfter(name, prefix);
            number && *number >= kFirstOwnNumber && *number < kNumberLimit)
            return base + *number;
    return std::nullopt;
}

// Printable ASCII decodes to itself: the file names and extensions the
// program looks for are found (EBCDIC and symbol code pages are left out).
bool keepsAscii(UINT codePage)
{
    constexpr std::string_view kPrintable = " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                                            "abcdefghijklmnopqrstuvwxyz{|}~";
    wchar_t decoded[kPrintable.size()];
    const int length = static_cast<int>(kPrintable.size());
    return ::MultiByteToWideChar(codePage, 0, kPrintable.data(), length, decoded, length) == length
        && std::equal(kPrintable.begin(), kPrintable.end(), decoded);
}

bool isEightBit(UINT codePage)
{
    CPINFOEXW info;
    return ::IsValidCodePage(codePage) && ::GetCPInfoExW(codePage, 0, &info) && info.MaxCharSize == 1
        && keepsAscii(codePage);
}

// Windows fills some of a code page's gaps with private-use characters; those
// bytes are undefined all the same.
bool isPrivateUse(wchar_t character)
{
    return character >= 0xE000 && character <= 0xF8FF;
}

// The character of one byte; nullopt when the code page leaves it undefined.
std::optional<char16_t> characterOf(UINT codePage, unsigned char byte)
{
    const char bytes[1] = {static_cast<char>(byte)};
    wchar_t character = 0;
    if (::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes, 1, &character, 1) != 1 || isPrivateUse(character))
        return std::nullopt;
    return static_cast<char16_t>(character);
}

} // namespace

std::optional<CodePageCharacters> codePageCharacters(const std::string &name)
{
    const std::optional<UINT> codePage = codePageNumber(name);
    if (!codePage || !isEightBit(*codePage))
        return std::nullopt;
    CodePageCharacters characters;
    for (std::size_t byte = 0; byte < characters.size(); ++byte)
        characters[byte] = characterOf(*codePage, static_cast<unsigned char>(byte));
    return characters;
}

namespace {

// The numbers EnumSystemCodePagesW hands over; its callback takes no context.
thread_local std::vector<UINT> *t_installed = nullptr;

BOOL CALLBACK noteCodePage(LPWSTR number)
{
    t_installed->push_back(UINT(std::wcstoul(number, nullptr, 10)));
    return TRUE;
}

} // namespace

std::vector<std::string> eightBitCodePageNames()
{
    std::vector<UINT> installed;
    t_installed = &installed;
    ::EnumSystemCodePagesW(noteCodePage, CP_INSTALLED);
    t_installed = nullptr;
    std::sort(installed.begin(), installed.end());
    // Named as Windows names them ("windows-1251", "windows-20866"), shortest first, as on every platform.
    std::vector<std::string> names;
    for (const UINT codePage : installed)
        if (codePage >= kFirstOwnNumber && isEightBit(codePage))
            names.push_back("windows-" + std::to_string(codePage));
    return names;
}
