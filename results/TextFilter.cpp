/*
 * Looks for the typed text in the rows' filter keys by Horspool's search. The constructor makes
 * the upper-case key and its shift table once, and matches() slides the key along by that table.
 * It compares units as they are, so what it is given must already be in upper case, as filterKey
 * and appendFilterKey make it.
 */
#include "TextFilter.h"

#include "text/NtfsOrder.h"

#include <algorithm>

namespace {

constexpr std::size_t kLongestShift = 255;

} // namespace

TextFilter::TextFilter(std::u16string_view typed)
    : m_key(ntfsKey(typed))
{
    // Units sharing a low byte share a shift, the shortest of theirs: never past a match.
    const std::size_t length = m_key.size();
    m_shift.fill(std::uint8_t(std::min(length, kLongestShift)));
    // The last unit is left out, as its shift would be 0 and the search would stand still. For
    // ABC, A gets 2, B gets 1 and the rest 3. Starting 255 from the end keeps each shift within a
    // byte.
    for (std::size_t at = length > kLongestShift ? length - kLongestShift : 0; at + 1 < length; ++at)
        m_shift[m_key[at] & 0xFF] = std::uint8_t(length - 1 - at);
}

bool TextFilter::matches(std::u16string_view filterKey) const
{
    const std::size_t length = m_key.size();
    if (length == 0)
        return true;
    for (std::size_t at = 0; at + length <= filterKey.size(); at += m_shift[filterKey[at + length - 1] & 0xFF])
        if (filterKey[at + length - 1] == m_key.back() && filterKey.substr(at, length) == m_key)
            return true;
    return false;
}

void appendFilterKey(std::u16string &key, std::u16string_view text)
{
    appendNtfsKey(key, text);
    key += u'\n';
}

std::u16string filterKey(std::initializer_list<std::u16string_view> texts)
{
    std::u16string key;
    std::size_t length = 0;
    for (std::u16string_view text : texts)
        length += text.size() + 1;
    key.reserve(length);
    for (std::u16string_view text : texts)
        appendFilterKey(key, text);
    return key;
}
