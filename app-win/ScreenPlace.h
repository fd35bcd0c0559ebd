#pragma once

#include <windows.h>

// Where a top-level window stands on the screen, and how large it is.

// The window's outer size for a client area of client at dpi.
SIZE windowSize(HWND window, SIZE client, UINT dpi);

// Where a window of size stands centred on the work area (the screen less the
// task bar) of window's monitor.
POINT centredOrigin(HWND window, SIZE size);

// A window of size at origin, moved as little as needs be to stay on the work
// area of the monitor it is most on, and no larger than that work area.
RECT keptOnScreen(POINT origin, SIZE size);
