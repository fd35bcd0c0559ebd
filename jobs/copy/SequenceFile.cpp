/*
 * Trims, filters, sorts and thins out a sequence's lines, leaving the input as it was.
 */
#include "copy/SequenceFile.h"

#include "platform/Collation.h"

#include <algorithm>

namespace {

std::u16string_view trimBlanksAndTabs(std::u16string_view line)
{
    const std::size_t begin = line.find_first_not_of(u" \t");
    if (begin == std::u16string_view::npos)
        return {};
    // For " a b\t" the first kept index is 1 and the last 3, giving length 3 + 1 - 1 = 3: "a b",
    // its inner blank kept.
    return line.substr(begin, line.find_last_not_of(u" \t") + 1 - begin);
}

} // namespace

std::vector<std::u16string> NormalizeSequenceFile(const std::vector<std::u16string> &lines)
{
    std::vector<std::u16string> kept;
    for (const std::u16string &line : lines)
        if (const std::u16string_view trimmed = trimBlanksAndTabs(line); !trimmed.empty())
            kept.emplace_back(trimmed);
    const CaseInsensitiveCollation collation;
    // A stable sort keeps equal lines in file order, so unique() keeps the first.
    std::stable_sort(
        kept.begin(), kept.end(), [&collation](const auto &a, const auto &b) { return collation.compare(a, b) < 0; });
    // unique compares only neighbours, so it needs the sort before it, by the same collation.
    kept.erase(std::unique(kept.begin(), kept.end(),
                   [&collation](const auto &a, const auto &b) { return collation.compare(a, b) == 0; }),
        kept.end());
    return kept;
}
