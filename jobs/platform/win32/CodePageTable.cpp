#include "platform/CodePageTable.h"

#include "CodePageCorrections.h"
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

// A code page a name stands for: its system number, and whose edition of it.
struct NamedCodePage {
    UINT number;
    Edition edition;
};

// Names with no number of the system's in them, and cp874, which ICU takes for
// IBM's edition (unlike cp1251 and the other cpNNNN).
constexpr std::pair<std::string_view, NamedCodePage> kNamedCodePages[] = {
    {"koi8-r", {20866, Edition::Microsoft}},
    {"koi8-u", {21866, Edition::Microsoft}},
    {"macintosh", {10000, Edition::Microsoft}},
    {"x-mac-cyrillic", {10007, Edition::Microsoft}},
    {"cp874", {874, Edition::Ibm}},
};

// Names made of a prefix and a number from first to below limit: the
// system's code page number, or ISO 8859's part number, 1 to 16, which the
// system numbers from 28591.
struct NumberedPrefix {
    std::string_view prefix;
    UINT first;
    UINT limit;
    UINT base;
    Edition edition;
};

constexpr NumberedPrefix kNumberedPrefixes[] = {
    {"windows-", kFirstOwnNumber, kNumberLimit, 0, Edition::Microsoft},
    {"cp", kFirstOwnNumber, kNumberLimit, 0, Edition::Microsoft},
    {"ibm", kFirstOwnNumber, kNumberLimit, 0, Edition::Ibm},
    {"iso-8859-", 1, 17, 28590, Edition::Microsoft},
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

std::optional<NamedCodePage> namedCodePage(const std::string &givenName)
{
    const std::string name = lowerCase(givenName);
    for (const auto &[known, codePage] : kNamedCodePages)
        if (name == known)
            return codePage;
    for (const NumberedPrefix &numbered : kNumberedPrefixes)
        if (const auto number = numberAfter(name, numbered.prefix);
            number && *number >= numbered.first && *number < numbered.limit)
            return NamedCodePage{numbered.base + *number, numbered.edition};
    return std::nullopt;
}

// The system's code page that codePage is read as: itself, or its stand-in's.
UINT readAs(UINT codePage)
{
    const auto standIn = std::find_if(
        std::begin(kStandIns), std::end(kStandIns), [codePage](const StandIn &s) { return s.codePage == codePage; });
    return standIn != std::end(kStandIns) ? standIn->readAs : codePage;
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

// The corrections of one edition of a code page, over the characters.
void applyCorrections(CodePageCharacters &characters, UINT codePage, Edition edition)
{
    for (const CharacterCorrection &c : kCharacterCorrections)
        if (c.codePage == codePage && c.edition == edition)
            std::copy(c.characters.begin(), c.characters.end(), characters.begin() + c.firstByte);
    for (const UndefinedBytes &u : kUndefinedBytes)
        if (u.codePage == codePage && u.edition == edition)
            std::fill(characters.begin() + u.first, characters.begin() + u.last + 1, std::nullopt);
}

// ICU's characters over the system's: IBM's edition is Microsoft's with its own.
void correct(CodePageCharacters &characters, NamedCodePage codePage)
{
    applyCorrections(characters, codePage.number, Edition::Microsoft);
    if (codePage.edition == Edition::Ibm)
        applyCorrections(characters, codePage.number, Edition::Ibm);
}

} // namespace

std::optional<CodePageCharacters> codePageCharacters(const std::string &name)
{
    const std::optional<NamedCodePage> codePage = namedCodePage(name);
    if (!codePage)
        return std::nullopt;
    const UINT system = readAs(codePage->number);
    if (!isEightBit(system))
        return std::nullopt;
    CodePageCharacters characters;
    for (std::size_t byte = 0; byte < characters.size(); ++byte)
        characters[byte] = characterOf(system, static_cast<unsigned char>(byte));
    correct(characters, *codePage);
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
