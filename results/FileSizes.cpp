/*
 * Builds a hash table over the plan once, in the constructor, with only the files to copy or
 * update in it; of then probes it linearly. Slots hold places in the plan, so the plan must not
 * change meanwhile.
 */
#include "FileSizes.h"

#include <bit>
#include <functional>

namespace {

using PathText = std::basic_string_view<std::filesystem::path::value_type>;

bool sized(const PlannedFile &planned)
{
    return planned.state == PlannedFile::State::ToCopy || planned.state == PlannedFile::State::ToUpdate;
}

} // namespace

// Three files give bit_ceil(7) = 8 slots, and an empty plan gives one, so a search always meets an
// empty slot.
FileSizes::FileSizes(const std::vector<PlannedFile> &plan)
    : m_plan(plan)
    , m_slots(std::bit_ceil(2 * plan.size() + 1))
{
    for (std::uint32_t at = 0; at < plan.size(); ++at) {
        if (!sized(plan[at]))
            continue;
        const std::size_t hash = std::hash<PathText>{}(plan[at].file.relative.native());
        std::size_t slot = first(hash);
        while (m_slots[slot].planned != kEmpty) // taken: the next one
            slot = (slot + 1) & (m_slots.size() - 1);
        m_slots[slot] = {hash, at};
    }
}

std::optional<std::uint64_t> FileSizes::of(PathText file) const
{
    const std::size_t hash = std::hash<PathText>{}(file);
    for (std::size_t slot = first(hash); m_slots[slot].planned != kEmpty; slot = (slot + 1) & (m_slots.size() - 1)) {
        const SizedFile &planned = m_plan[m_slots[slot].planned].file;
        // The hash rules out most other files cheaply; the text decides.
        if (m_slots[slot].hash == hash && PathText(planned.relative.native()) == file)
            return planned.size;
    }
    return std::nullopt;
}
