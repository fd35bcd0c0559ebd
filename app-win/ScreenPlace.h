#pragma once

#include <windows.h>

// Where a top-level window stands on the screen, and how large it is.

// The window's outer size for a client area of client at dpi.
SIZE windowSize(HWND window, SIZE client, UINT dpi);

// Where a window of size stands centred on the work area (the screen less the
// task bar) of window's monitor.
POINT centredOrigin(HWND window, SIZE size);

// origin moved as little as needs be for a window of size there to stay on the
// work area of the monitor it is most on; one larger than that keeps its top
// left corner on it.
POINT keptOnScreen(POINT origin, SIZE size);
