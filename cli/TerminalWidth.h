#pragma once

#include <string>

// The width of the terminal on standard error, in columns; 80 when it cannot be told.
int terminalColumns();

// What follows a progress line of written columns (drawn from the line's start)
// so that nothing of a longer one drawn before stays: the erase-to-end escape
// on a POSIX terminal; on Windows spaces up to the column kept spare, since a
// console draws escapes only with virtual-terminal processing, which older
// Windows and Wine's console lack.
std::string progressLineEnd(int written);
