/*
 * Measures the terminal anew at each call, so that a progress line follows a resized window, and
 * builds the tail that clears what an earlier line left.
 */
#include "TerminalWidth.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {
constexpr int kDefaultColumns = 80;
}

int terminalColumns()
{
#ifdef _WIN32
    CONSOLE_SCREEN_BUFFER_INFO info;
    // Both edges belong to the window: columns 0 to 119 make 120.
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &info))
        return info.srWindow.Right - info.srWindow.Left + 1;
#else
    winsize size{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
#endif
    return kDefaultColumns;
}

std::string progressLineEnd([[maybe_unused]] int written)
{
#ifdef _WIN32
    return std::string(size_t(std::max(0, terminalColumns() - 1 - written)), ' ');
#else
    return "\033[K";
#endif
}
