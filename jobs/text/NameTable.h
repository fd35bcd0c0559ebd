#pragma once

#include "report/NameList.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// Distinct names, each once with its index in the order first added, found
// again by their text. Its index holds each name's number alone, its
// characters are in a NameList: a few bytes a name besides the characters,
// where a hash set of strings takes a hundred.
class NameTable {
public:
    using Index = NameList::Index;

    // The index of name, and whether it was added now (false: it was there).
    std::pair<Index, bool> insert(std::u16string_view name);
    std::optional<Index> find(std::u16string_view name) const;
    bool contains(std::u16string_view name) const { return find(name).has_value(); }
    std::u16string_view operator[](Index index) const { return m_names[index]; }
    std::size_t size() const { return m_names.size(); }
    // The names in the order first added; the table is left empty.
    NameList takeNames();

private:
    // The slot that holds name, or the empty one where it would go.
    std::size_t slotOf(std::u16string_view name) const;
    // Where the search for name starts.
    std::size_t firstSlot(std::u16string_view name) const;
    void grow();

    NameList m_names;
    // Open addressing with linear probing, a power of two long: each slot
    // one more than the index of the name it holds, 0 when empty.
    std::vector<std::uint32_t> m_slots;
};
