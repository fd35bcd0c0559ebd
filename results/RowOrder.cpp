/*
 * Compares two top rows of a page by their indices, for a sort by one column. The constructor
 * makes the upper-case keys of the paths, and of the reasons when they are sorted by, so that each
 * comparison only reads ready strings; before() then hands the two indices to the page's
 * comparison. A key stands at its row's own index, so the results must not change between the
 * making of this object and its last comparison.
 */
#include "RowOrder.h"

#include "text/NtfsOrder.h"

#include <bit>

namespace {

// The key of each row's text, in the rows' order.
template <typename Row, typename TextOf> std::vector<std::u16string> keysOf(const std::vector<Row> &rows, TextOf textOf)
{
    std::vector<std::u16string> keys;
    keys.reserve(rows.size());
    for (const Row &row : rows)
        keys.push_back(ntfsKey(textOf(row)));
    return keys;
}

} // namespace

RowOrder::RowOrder(const JobResults &results, ResultsPage page, int column)
    : m_results(results)
    , m_page(page)
    , m_column(column)
{
    switch (page) {
    case ResultsPage::Textures:
        break; // their rows hold their keys
    case ResultsPage::Models:
        m_pathKeys = keysOf(results.models(), [](const ModelRow &row) { return row.path; });
        break;
    case ResultsPage::Problems:
        m_pathKeys = keysOf(results.problems(), [](const ProblemRow &row) { return row.pathText; });
        if (ProblemColumn(column) == ProblemColumn::Reason)
            m_reasonKeys = keysOf(results.problems(), [](const ProblemRow &row) { return row.reason; });
        break;
    }
}

bool RowOrder::before(std::size_t a, std::size_t b) const
{
    switch (m_page) {
    case ResultsPage::Textures:
        return textureRowBefore(m_results.textures()[a], m_results.textures()[b], TextureColumn(m_column));
    case ResultsPage::Models:
        return modelBefore(a, b);
    case ResultsPage::Problems:
        break;
    }
    return problemBefore(a, b);
}

// Equal rows give false both ways round, as a sort needs of its comparison.
bool RowOrder::modelBefore(std::size_t a, std::size_t b) const
{
    const ModelRow &first = m_results.models()[a];
    const ModelRow &second = m_results.models()[b];
    switch (ModelColumn(m_column)) {
    case ModelColumn::Names:
        return first.names.size() < second.names.size();
    // States 0b0110 against 0b1000 compare 1 with 3, so the first goes before. With no bit set the
    // count is the type's full width, above that of any set bit.
    case ModelColumn::State:
        // The worst state first: the lowest bit set, none last.
        return std::countr_zero(first.states) < std::countr_zero(second.states);
    case ModelColumn::Path:
        break;
    }
    return m_pathKeys[a] < m_pathKeys[b];
}

bool RowOrder::problemBefore(std::size_t a, std::size_t b) const
{
    switch (ProblemColumn(m_column)) {
    case ProblemColumn::Kind:
        return m_results.problems()[a].kind < m_results.problems()[b].kind;
    case ProblemColumn::Reason:
        return m_reasonKeys[a] < m_reasonKeys[b];
    case ProblemColumn::Path:
        break;
    }
    return m_pathKeys[a] < m_pathKeys[b];
}
