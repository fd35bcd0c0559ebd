#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// Names one after another, each kept by its index in the order added: the
// characters of many names share large blocks, so that a name costs its
// characters and a few bytes, not a string and its allocation each.
class NameList {
public:
    using Index = std::uint32_t;

    // The names in the order added.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::u16string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::u16string_view;

        Iterator() = default;
        Iterator(const NameList &names, Index index)
            : m_names(&names)
            , m_index(index)
        {
        }
        std::u16string_view operator*() const { return (*m_names)[m_index]; }
        Iterator &operator++()
        {
            ++m_index;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++m_index;
            return before;
        }
        bool operator==(const Iterator &other) const { return m_index == other.m_index; }

    private:
        const NameList *m_names = nullptr;
        Index m_index = 0;
    };

    // Adds name after the others; returns its index.
    Index add(std::u16string_view name);
    std::u16string_view operator[](Index index) const
    {
        const Place &place = m_places[index];
        return std::u16string_view(m_blocks[place.block]).substr(place.start, place.length);
    }
    std::size_t size() const { return m_places.size(); }
    bool empty() const { return m_places.empty(); }
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, Index(m_places.size())}; }

private:
    // Where a name's characters are: a block, and their span in it.
    struct Place {
        std::uint32_t block;
        std::uint32_t start;
        std::uint32_t length;
    };

    std::vector<std::u16string> m_blocks; // each never grown past its capacity: appended to while it has room
    std::deque<Place> m_places; // a deque: no copy of them all as it grows
};
