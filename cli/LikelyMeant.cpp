#include "LikelyMeant.h"

#include <algorithm>
#include <numeric>

namespace {

std::string asciiLowerCase(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 'a' - 'A') : c; });
    return lower;
}

// The optimal string alignment distance: edits of one byte each, a swap of
// two neighbours counting as one.
std::size_t editDistance(std::string_view a, std::string_view b)
{
    // Three rows of the table: two rows back (for a swap), the last, this one.
    std::vector<std::size_t> before(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
    std::iota(last.begin(), last.end(), std::size_t(0));
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t changed = last[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, changed});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[j] = std::min(row[j], before[j - 2] + 1);
        }
        before.swap(last);
        last.swap(row);
    }
    return last[b.size()];
}

// How many edits a name may be away and still be taken for a slip: one in
// three of its letters (dashes aside), at least one.
std::size_t slipsAllowed(std::string_view name)
{
    const std::size_t letters = name.size() - std::min(name.find_first_not_of('-'), name.size());
    return std::max<std::size_t>(1, letters / 3);
}

} // namespace

std::optional<std::string> likelyMeant(std::string_view given, const std::vector<std::string> &known)
{
    if (std::ranges::find(known, given) != known.end())
        return std::nullopt;
    const std::string folded = asciiLowerCase(given);
    std::optional<std::string> nearest;
    std::size_t nearestDistance = 0;
    for (const std::string &name : known) {
        const std::size_t distance = editDistance(folded, asciiLowerCase(name));
        if (distance <= slipsAllowed(name) && (!nearest || distance < nearestDistance)) {
            nearest = name;
            nearestDistance = distance;
        }
    }
    return nearest;
}
