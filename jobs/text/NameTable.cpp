/*
 * Finds names by open addressing: firstSlot hashes a name to a starting slot, and slotOf steps on,
 * wrapping round, to the name or an empty slot. insert grows the slots before it searches, so an
 * empty one remains to end the search; find answers for a table without slots itself, since slotOf
 * needs at least one.
 */
#include "text/NameTable.h"

#include <algorithm>
#include <functional>

namespace {
// Slots a table starts with; it doubles whenever three quarters are taken.
constexpr std::size_t kFirstSlots = 64;
} // namespace

std::pair<NameTable::Index, bool> NameTable::insert(std::u16string_view name)
{
    // Of 64 slots 48 may be taken (4 * 48 is not above 192); the 49th name doubles them first.
    if (4 * (m_names.size() + 1) > 3 * m_slots.size())
        grow();
    const std::size_t slot = slotOf(name);
    if (m_slots[slot] != 0)
        return {m_slots[slot] - 1, false};
    const Index index = m_names.add(name);
    m_slots[slot] = index + 1;
    return {index, true};
}

std::optional<NameTable::Index> NameTable::find(std::u16string_view name) const
{
    if (m_slots.empty())
        return std::nullopt;
    const std::uint32_t held = m_slots[slotOf(name)];
    return held != 0 ? std::optional<Index>(held - 1) : std::nullopt;
}

NameList NameTable::takeNames()
{
    m_slots = {};
    return std::exchange(m_names, {});
}

std::size_t NameTable::slotOf(std::u16string_view name) const
{
    std::size_t slot = firstSlot(name);
    while (m_slots[slot] != 0 && m_names[m_slots[slot] - 1] != name)
        slot = (slot + 1) & (m_slots.size() - 1);
    return slot;
}

std::size_t NameTable::firstSlot(std::u16string_view name) const
{
    return std::hash<std::u16string_view>{}(name) & (m_slots.size() - 1);
}

void NameTable::grow()
{
    std::vector<std::uint32_t> old
        = std::exchange(m_slots, std::vector<std::uint32_t>(std::max(kFirstSlots, 2 * m_slots.size())));
    for (const std::uint32_t held : old) {
        if (held == 0)
            continue;
        // The held names are distinct, so the first empty slot will do and no texts are compared.
        std::size_t slot = firstSlot(m_names[held - 1]);
        while (m_slots[slot] != 0)
            slot = (slot + 1) & (m_slots.size() - 1);
        m_slots[slot] = held;
    }
}
