#include "report/NameList.h"

#include <algorithm>

namespace {
// Characters a block holds: large enough that its allocation costs nothing
// a name, small enough that the last block's unused end does not matter.
constexpr std::size_t kBlockChars = 32 * 1024;
} // namespace

NameList::Index NameList::add(std::u16string_view name)
{
    if (m_blocks.empty() || m_blocks.back().capacity() - m_blocks.back().size() < name.size()) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(std::max(kBlockChars, name.size()));
    }
    std::u16string &block = m_blocks.back();
    m_places.push_back({std::uint32_t(m_blocks.size() - 1), std::uint32_t(block.size()), std::uint32_t(name.size())});
    block.append(name);
    return Index(m_places.size() - 1);
}
