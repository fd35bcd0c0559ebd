/*
 * Works out a window's outer size and its origin in screen coordinates; nothing here moves a
 * window, so the caller applies the result.
 */
#include "ScreenPlace.h"

#include <algorithm>

namespace {

// The screen less the task bar, on the monitor that monitor gives.
RECT workArea(HMONITOR monitor)
{
    MONITORINFO facts = {};
    // GetMonitorInfoW needs the size set beforehand to know which structure it fills.
    facts.cbSize = sizeof facts;
    ::GetMonitorInfoW(monitor, &facts);
    return facts.rcWork;
}

} // namespace

SIZE windowSize(HWND window, SIZE client, UINT dpi)
{
    RECT frame = {0, 0, client.cx, client.cy};
    ::AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
        static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_EXSTYLE)), dpi);
    // The frame grows outwards from 0, 0, so left and top turn negative and the size is the
    // difference.
    return {frame.right - frame.left, frame.bottom - frame.top};
}

POINT centredOrigin(HWND window, SIZE size)
{
    const RECT area = workArea(::MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY));
    return {area.left + (area.right - area.left - size.cx) / 2, area.top + (area.bottom - area.top - size.cy) / 2};
}

RECT keptOnScreen(POINT origin, SIZE size)
{
    const RECT wanted = {origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
    const RECT area = workArea(::MonitorFromRect(&wanted, MONITOR_DEFAULTTONEAREST));
    const LONG width = std::min(size.cx, area.right - area.left);
    const LONG height = std::min(size.cy, area.bottom - area.top);
    // On a work area from 0 to 1920, a window 640 wide at 1800 moves to 1280. The width is capped
    // first, so the right limit never falls left of the area.
    const LONG left = std::max(area.left, std::min(origin.x, area.right - width));
    const LONG top = std::max(area.top, std::min(origin.y, area.bottom - height));
    return {left, top, left + width, top + height};
}
