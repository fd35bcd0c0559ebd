#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// How wide the columns of a results page are on first show, the same in
// every window: each as wide as its widest text (and its title) where the
// room allows, measured on a sample of the rows so that 100 000 of them cost
// no more than a few hundred.

// The rows to measure among rows: all of a few hundred, else that many spread evenly over them.
std::vector<std::size_t> sampledRows(std::size_t rows);

// A line of a tree of rows: a top row, or child, one of the rows below it.
struct SampledLine {
    std::size_t row;
    std::optional<std::size_t> child;
    bool operator==(const SampledLine &) const = default;
};
// The lines to measure of a tree whose top row r has children[r] rows below
// it: the top rows sampledRows picks, then as many of the rows below them,
// spread evenly over all of those (a sequence's frames are often longer
// than its own name and file).
std::vector<SampledLine> sampledLines(const std::vector<std::size_t> &children);

// The widths in room of columns that want wanted: as wanted when they all
// fit; else the widest cut to one width, as little as needs be, so that the
// narrow ones (a state, a count) stay whole and every column shows.
std::vector<int> fittedWidths(const std::vector<int> &wanted, int room);
