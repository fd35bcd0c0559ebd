#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// What the user typed to narrow the rows: a row matches when its filter key
// (its texts in upper case, see filterKey) holds the typed text, letter case
// ignored. Nothing typed matches every row.
class TextFilter {
public:
    explicit TextFilter(std::u16string_view typed = {});

    bool empty() const { return m_key.empty(); }
    bool matches(std::u16string_view filterKey) const;

private:
    std::u16string m_key;
    // How far a search may move on at each place, by the low byte of the last
    // unit it looks at there (Horspool's): 100 000 rows searched each keystroke.
    std::array<std::uint8_t, 256> m_shift{};
};

// The key a filter looks in: texts in upper case, each on a line of its own,
// so that no match runs from one into the next.
std::u16string filterKey(std::initializer_list<std::u16string_view> texts);
// filterKey's part of text, appended to key: one key of many texts without a string for each.
void appendFilterKey(std::u16string &key, std::u16string_view text);
