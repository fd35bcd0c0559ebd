/*
 * Builds byte-to-character tables for single-byte code pages with ICU, and lists the names such
 * tables can be asked for. Both entry points open a converter by name and put it through the same
 * eight-bit test, so the list is held to what the table builder accepts.
 */
#include "platform/CodePageTable.h"

#include <algorithm>
#include <memory>
#include <unicode/ucnv.h>

namespace {

using Converter = std::unique_ptr<UConverter, decltype(&ucnv_close)>;

Converter openConverter(const std::string &name)
{
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(name.c_str(), &status), &ucnv_close);
    if (U_FAILURE(status))
        converter.reset();
    return converter;
}

bool isEightBit(UConverter *converter)
{
    // Shift-JIS, with one or two bytes a character, fails the second test; UTF-16, with at least
    // two, fails the first.
    return ucnv_getMinCharSize(converter) == 1 && ucnv_getMaxCharSize(converter) == 1;
}

// The character of one byte; nullopt when the code page leaves it undefined.
std::optional<char16_t> characterOf(UConverter *converter, unsigned char byte)
{
    UErrorCode status = U_ZERO_ERROR;
    // By default ICU puts U+FFFD for an undefined byte; stopping turns it into an error status
    // instead, which becomes nullopt.
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    const char source = static_cast<char>(byte);
    UChar target[2] = {};
    // The explicit length of 1 lets byte 0 through as a character. A byte that maps to two UTF-16
    // units gives length 2 and counts as undefined.
    const int32_t length = ucnv_toUChars(converter, target, 2, &source, 1, &status);
    if (U_FAILURE(status) || length != 1)
        return std::nullopt;
    return target[0];
}

} // namespace

std::optional<CodePageCharacters> codePageCharacters(const std::string &name)
{
    const Converter converter = openConverter(name);
    if (!converter || !isEightBit(converter.get()))
        return std::nullopt;
    CodePageCharacters characters{};
    for (int byte = 0; byte < 256; ++byte)
        characters[size_t(byte)] = characterOf(converter.get(), static_cast<unsigned char>(byte));
    return characters;
}

std::vector<std::string> eightBitCodePageNames()
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < ucnv_countAvailable(); ++i) {
        // Windows's name ("windows-1251", "windows-20866"), not ICU's own
        // ("ibm-5347_P100-1998"): the names are the same on every platform.
        UErrorCode status = U_ZERO_ERROR;
        const char *name = ucnv_getStandardName(ucnv_getAvailableName(i), "WINDOWS", &status);
        if (!name || U_FAILURE(status))
            continue;
        const Converter converter = openConverter(name);
        if (converter && isEightBit(converter.get()))
            names.emplace_back(name);
    }
    // Shorter names first puts "windows-874" before "windows-1250"; sorting also brings equal
    // names together, which unique relies on.
    std::sort(names.begin(), names.end(),
        [](const std::string &a, const std::string &b) { return a.size() != b.size() ? a.size() < b.size() : a < b; });
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}
