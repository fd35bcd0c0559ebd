#include "TextFilter.h"

#include "text/NtfsOrder.h"

TextFilter::TextFilter(std::u16string_view typed)
    : m_key(ntfsKey(typed))
{
}

bool TextFilter::matches(std::u16string_view filterKey) const
{
    return filterKey.find(m_key) != std::u16string_view::npos;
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
