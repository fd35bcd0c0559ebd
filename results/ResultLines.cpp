/*
 * Flattens one page of the results into lines of indices, and answers for a line by going back to
 * the rows they point to. The order of the top rows and the filter's verdict on each are kept
 * apart, so sorting leaves the filter in force and filtering leaves the sort. Either change ends
 * in a rebuild of the lines, after which a position in the old list may mean another row. The rows
 * themselves are never copied, so the results have to stay alive as long as the lines are used.
 */
#include "ResultLines.h"

#include "ResultCells.h"
#include "RowOrder.h"

#include <algorithm>
#include <numeric>

// rows() reads m_results and m_page, so both have to be declared before m_order and m_passes,
// whose sizes come from it. At first every row passes, in the results' own order.
ResultLines::ResultLines(const JobResults &results, ResultsPage page)
    : m_results(results)
    , m_page(page)
    , m_order(rows())
    , m_passes(rows(), true)
{
    std::iota(m_order.begin(), m_order.end(), std::size_t(0));
    rebuild();
}

std::size_t ResultLines::rows() const
{
    switch (m_page) {
    case ResultsPage::Textures:
        return m_results.textures().size();
    case ResultsPage::Models:
        return m_results.models().size();
    case ResultsPage::Problems:
        break;
    }
    return m_results.problems().size();
}

std::size_t ResultLines::children(std::size_t row) const
{
    switch (m_page) {
    case ResultsPage::Textures:
        return m_results.textures()[row].frames.size();
    case ResultsPage::Models:
        return m_results.models()[row].names.size();
    case ResultsPage::Problems:
        break;
    }
    return 0;
}

// A model passes for a state when at least one of its names is in it, though its State cell may
// tell a worse one. The filter key holds the names too, so a match on a name brings in the whole
// model. Problems have no state, and one asked for is ignored there.
bool ResultLines::matches(std::size_t row, const TextFilter &filter, std::optional<TextureState> state) const
{
    switch (m_page) {
    case ResultsPage::Textures: {
        const TextureRow &texture = m_results.textures()[row];
        return (!state || texture.state == *state) && filter.matches(texture.filterKey);
    }
    case ResultsPage::Models: {
        const ModelRow &model = m_results.models()[row];
        return (!state || (model.states & stateBit(*state))) && filter.matches(model.filterKey);
    }
    case ResultsPage::Problems:
        break;
    }
    return filter.matches(m_results.problems()[row].filterKey);
}

void ResultLines::narrow(const TextFilter &filter, std::optional<TextureState> state)
{
    // Each row is judged afresh, so a wider filter brings back rows that an earlier one hid.
    for (std::size_t row = 0; row < m_passes.size(); ++row)
        m_passes[row] = matches(row, filter, state);
    rebuild();
}

void ResultLines::sortBy(int column, SortOrder order)
{
    const RowOrder rows(m_results, m_page, column);
    // Rows equal in column keep the results' order, whichever way.
    std::iota(m_order.begin(), m_order.end(), std::size_t(0));
    // Descending swaps the arguments instead of reversing the result, which would turn equal rows
    // round as well. With rows 0 and 1 equal and row 2 greater, it gives 2, 0, 1, not 2, 1, 0.
    // Starting again from the results' order keeps an earlier sort from deciding between equals.
    std::stable_sort(m_order.begin(), m_order.end(), [&](std::size_t a, std::size_t b) {
        return order == SortOrder::Ascending ? rows.before(a, b) : rows.before(b, a);
    });
    rebuild();
}

// Rows below are not filtered: they come with their top row or not at all. If m_order is 2, 0, 1,
// row 1 is filtered out and only row 2 has children, two of them, the lines are 2, 2/0, 2/1, 0 and
// m_shown is 2.
void ResultLines::rebuild()
{
    m_lines.clear();
    m_shown = 0;
    for (const std::size_t row : m_order) {
        if (!m_passes[row])
            continue;
        ++m_shown;
        m_lines.push_back({row, std::nullopt});
        for (std::size_t child = 0; child < children(row); ++child)
            m_lines.push_back({row, child});
    }
}

// column is cast to the page's own column type unchecked, so it has to be a valid index for that
// page.
std::string ResultLines::cell(const ResultLine &line, int column, const ResultsWording &wording) const
{
    switch (m_page) {
    case ResultsPage::Textures: {
        const TextureRow &top = m_results.textures()[line.row];
        return line.child ? textureCell(top.frames[*line.child], RowLevel::Below, TextureColumn(column), wording)
                          : textureCell(top, RowLevel::Top, TextureColumn(column), wording);
    }
    case ResultsPage::Models:
        return modelCell(m_results.models()[line.row], line.child, ModelColumn(column), wording);
    case ResultsPage::Problems:
        break;
    }
    return problemCell(m_results.problems()[line.row], ProblemColumn(column), wording);
}

std::u16string ResultLines::name(const ResultLine &line) const
{
    switch (m_page) {
    case ResultsPage::Textures: {
        const TextureRow &top = m_results.textures()[line.row];
        return line.child ? top.frames[*line.child].name : top.name;
    }
    case ResultsPage::Models: {
        const ModelRow &model = m_results.models()[line.row];
        return line.child ? model.names[*line.child] : model.path;
    }
    case ResultsPage::Problems:
        break;
    }
    return m_results.problems()[line.row].pathText;
}

// A model's own line gives an empty text, as it stands for no single name.
std::u16string ResultLines::texture(const ResultLine &line) const
{
    switch (m_page) {
    case ResultsPage::Textures:
        return m_results.textures()[line.row].name;
    case ResultsPage::Models:
        return line.child ? m_results.models()[line.row].names[*line.child] : std::u16string();
    case ResultsPage::Problems:
        break;
    }
    return {};
}

RowFolder ResultLines::folder(const ResultLine &line) const
{
    switch (m_page) {
    case ResultsPage::Textures: {
        const TextureRow &top = m_results.textures()[line.row];
        return folderOf(m_results, line.child ? top.frames[*line.child] : top);
    }
    // The line of a name below a model opens the model's folder too, not that of the texture.
    case ResultsPage::Models:
        return folderOf(m_results, m_results.models()[line.row]);
    case ResultsPage::Problems:
        break;
    }
    return folderOf(m_results.problems()[line.row]);
}

// The titles have to stand in the order of the column types' values, because cell() casts a
// column's index straight to them: index 3 on the textures page is Size.
std::vector<std::string> columnTitles(const JobResults &results, ResultsPage page, const ResultsWording &wording)
{
    switch (page) {
    case ResultsPage::Textures:
        return {wording.column(TextureColumn::Name), wording.column(TextureColumn::State),
            wording.column(TextureColumn::File), wording.column(TextureColumn::Size),
            wording.column(TextureColumn::Models)};
    case ResultsPage::Models:
        if (results.resolvesNames())
            return {wording.column(ModelColumn::Path), wording.column(ModelColumn::Names),
                wording.column(ModelColumn::State)};
        // State is the last title, so leaving it out shifts no other column.
        return {wording.column(ModelColumn::Path), wording.column(ModelColumn::Names)};
    case ResultsPage::Problems:
        break;
    }
    return {wording.column(ProblemColumn::Kind), wording.column(ProblemColumn::Path),
        wording.column(ProblemColumn::Reason)};
}
