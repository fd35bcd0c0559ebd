#pragma once

#include <cstddef>
#include <vector>

// How wide the columns of a results page are on first show, the same in
// every window: each as wide as its widest text (and its title) where the
// room allows, measured on a sample of the rows so that 100 000 of them cost
// no more than a few hundred.

// The rows to measure among rows: all of a few hundred, else that many spread evenly over them.
std::vector<std::size_t> sampledRows(std::size_t rows);

// The widths in room of columns that want wanted: as wanted when they all
// fit; else the widest cut to one width, as little as needs be, so that the
// narrow ones (a state, a count) stay whole and every column shows.
std::vector<int> fittedWidths(const std::vector<int> &wanted, int room);
