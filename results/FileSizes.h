#pragma once

#include "report/CopyPart.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// The size of each file a job copied or would copy, by its path below the
// textures folder, over the plan, which outlives this. Hashed by the path's
// text (100 000 searches comparing paths part by part took most of the
// time), in one table of slots rather than a node per file, which cost as
// much to make and free again as to search.
class FileSizes {
public:
    explicit FileSizes(const std::vector<PlannedFile> &plan);

    std::optional<std::uint64_t> of(std::basic_string_view<std::filesystem::path::value_type> file) const;

private:
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    struct Slot {
        std::size_t hash = 0;
        std::uint32_t planned = kEmpty; // the file's place in the plan
    };

    std::size_t first(std::size_t hash) const { return hash & (m_slots.size() - 1); }

    const std::vector<PlannedFile> &m_plan;
    std::vector<Slot> m_slots; // a power of two of them, at most half taken
};
