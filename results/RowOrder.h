#pragma once

#include "JobResults.h"
#include "ResultsWording.h"

#include <cstddef>
#include <string>
#include <vector>

// The order of a page's top rows sorted by one of its columns, ascending,
// the same in every window: names, paths and reasons in name order ignoring
// letter case (NTFS's, as the texture names go), counts and sizes by their
// values, states and problem kinds in the order they are listed in. Texture
// rows equal there go in name order; other rows equal there are equal, to
// keep the results' order in a stable sort either way. Made once for a sort,
// not per comparison.
class RowOrder {
public:
    // results outlives this.
    RowOrder(const JobResults &results, ResultsPage page, int column);

    // Whether top row a of the page goes before top row b.
    bool before(std::size_t a, std::size_t b) const;

private:
    bool modelBefore(std::size_t a, std::size_t b) const;
    bool problemBefore(std::size_t a, std::size_t b) const;

    const JobResults &m_results;
    const ResultsPage m_page;
    const int m_column;
    std::vector<std::u16string> m_pathKeys; // a model's or a problem's path in upper case, per top row
    std::vector<std::u16string> m_reasonKeys; // a problem's reason in upper case, when sorted by it
};
