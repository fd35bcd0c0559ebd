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

std::u16string filterKey(std::initializer_list<std::u16string_view> texts)
{
    std::u16string key;
    for (std::u16string_view text : texts) {
        key += ntfsKey(text);
        key += u'\n';
    }
    return key;
}
