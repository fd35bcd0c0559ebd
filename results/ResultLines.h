#pragma once

#include "JobResults.h"
#include "ResultCells.h"
#include "ResultsWording.h"
#include "TextFilter.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

enum class SortOrder { Ascending, Descending };

// One line of a flat list of results: a top row of a page, or one of the rows
// below it (a sequence's frame, a model's name).
struct ResultLine {
    std::size_t row;
    std::optional<std::size_t> child;
};

// One page of the results as the lines of a flat list, for a window without
// a tree view: the top rows that the filter and the state let through, in
// the order asked for, each followed by the rows below it. Lines hold
// indices only; their texts are made when they are shown.
class ResultLines {
public:
    // results outlives this.
    ResultLines(const JobResults &results, ResultsPage page);

    // Narrows the rows to those filter matches and, on the textures page, to
    // those in state (every state when empty).
    void narrow(const TextFilter &filter, std::optional<TextureState> state);
    // Orders the top rows by column (in their RowOrder); the rows below keep
    // their own order. Until asked: the results' own order.
    void sortBy(int column, SortOrder order);

    ResultsPage page() const { return m_page; }
    // How many top rows the filter lets through, and how many there are.
    std::size_t shownRows() const { return m_shown; }
    std::size_t rowCount() const { return m_passes.size(); }
    const std::vector<ResultLine> &lines() const { return m_lines; }
    std::string cell(const ResultLine &line, int column, const ResultsWording &wording) const;
    // What copying a line gives: its name, or a problem's path.
    std::u16string name(const ResultLine &line) const;
    // The texture name whose models a line asks for (a frame: its sequence's); empty when none.
    std::u16string texture(const ResultLine &line) const;
    // The folder of the line's file; empty when it has none.
    RowFolder folder(const ResultLine &line) const;

private:
    std::size_t rows() const;
    std::size_t children(std::size_t row) const;
    bool matches(std::size_t row, const TextFilter &filter, std::optional<TextureState> state) const;
    void rebuild();

    const JobResults &m_results;
    const ResultsPage m_page;
    std::vector<std::size_t> m_order; // every top row, in the order shown
    std::vector<bool> m_passes; // per top row: let through by the filter
    std::vector<ResultLine> m_lines;
    std::size_t m_shown = 0;
};

// The columns of page of results: a model's State only after a copy or a dry run.
std::vector<std::string> columnTitles(const JobResults &results, ResultsPage page, const ResultsWording &wording);
