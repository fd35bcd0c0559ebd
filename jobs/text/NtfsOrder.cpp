/*
 * Makes a comparison key by mapping each UTF-16 unit on its own, so a key is as long as its name
 * and the halves of a surrogate pair are looked up singly.
 */
#include "text/NtfsOrder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace {

constexpr std::pair<char16_t, char16_t> kUpperCase[] = {
#include "unicode/UpperCaseTable.inc"
};

char16_t upperCase(char16_t unit)
{
    if (unit < 0x80)
        return unit >= u'a' && unit <= u'z' ? char16_t(unit - 0x20) : unit;
    // The search needs the table sorted by its first member. A unit without an entry lands on a
    // later entry or the end, hence the second test, and stays as it is.
    const auto *found = std::lower_bound(std::begin(kUpperCase), std::end(kUpperCase), unit,
        [](const auto &pair, char16_t key) { return pair.first < key; });
    return found != std::end(kUpperCase) && found->first == unit ? found->second : unit;
}

} // namespace

std::u16string ntfsKey(std::u16string_view name)
{
    std::u16string key;
    appendNtfsKey(key, name);
    return key;
}

void appendNtfsKey(std::u16string &key, std::u16string_view name)
{
    const std::size_t start = key.size();
    key += name;
    std::transform(key.begin() + std::ptrdiff_t(start), key.end(), key.begin() + std::ptrdiff_t(start), upperCase);
}
