#include "ColumnWidths.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr std::size_t kSampledRows = 300;

} // namespace

std::vector<std::size_t> sampledRows(std::size_t rows)
{
    std::vector<std::size_t> sample(std::min(rows, kSampledRows));
    for (std::size_t at = 0; at < sample.size(); ++at)
        sample[at] = at * rows / sample.size();
    return sample;
}

std::vector<SampledLine> sampledLines(const std::vector<std::size_t> &children)
{
    std::vector<SampledLine> lines;
    for (const std::size_t row : sampledRows(children.size()))
        lines.push_back({row, std::nullopt});
    std::size_t row = 0;
    std::size_t before = 0; // the rows below the top rows before row
    for (const std::size_t at : sampledRows(std::accumulate(children.begin(), children.end(), std::size_t(0)))) {
        for (; before + children[row] <= at; ++row) // at ascends: no row is passed twice
            before += children[row];
        lines.push_back({row, at - before});
    }
    return lines;
}

std::vector<int> fittedWidths(const std::vector<int> &wanted, int room)
{
    if (std::accumulate(wanted.begin(), wanted.end(), 0) <= room)
        return wanted;
    // The widest are cut to a cap: the largest one that lets every column fit.
    std::vector<int> sorted = wanted;
    std::sort(sorted.begin(), sorted.end());
    int cap = 0;
    int narrower = 0; // the sum of the columns below the cap
    for (std::size_t at = 0; at < sorted.size(); ++at) {
        const int left = static_cast<int>(sorted.size() - at); // columns at the cap or above
        cap = std::max(0, (room - narrower) / left);
        if (cap <= sorted[at])
            break;
        narrower += sorted[at];
    }
    std::vector<int> widths;
    widths.reserve(wanted.size());
    for (const int width : wanted)
        widths.push_back(std::min(width, cap));
    return widths;
}
