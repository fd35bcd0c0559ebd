/*
 * Fits a designed form to the real font. The font's height gives the starting factors, captions
 * that would not fit raise them, and the final pair applies to every control and to the client
 * area, so the controls keep their relative places. Measuring has to finish before the first
 * control is moved.
 */
#include "FormLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double kDesignedTextHeight = 13.0;

struct Scale {
    double x;
    double y;
};

SIZE textSize(HDC dc, HWND control)
{
    // One character more for the terminator; length leaves it out of the measurement.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(control)) + 1, L'\0');
    const int length = ::GetWindowTextW(control, text.data(), static_cast<int>(text.size()));
    SIZE size = {};
    ::GetTextExtentPoint32W(dc, text.c_str(), length, &size);
    return size;
}

// The size a control needs to show its caption whole.
SIZE neededSize(HDC dc, const DesignedPlace &place, UINT dpi)
{
    const SIZE text = textSize(dc, place.control);
    const auto pixels = [dpi](int at96) { return ::MulDiv(at96, static_cast<int>(dpi), 96); };
    if (place.caption == CaptionRoom::Button)
        return {text.cx + pixels(16), text.cy + pixels(8)};
    const int mark = ::GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi);
    return {text.cx + mark + pixels(8), std::max<LONG>(text.cy, mark)};
}

Scale formScale(HDC dc, UINT dpi, const std::vector<DesignedPlace> &places)
{
    TEXTMETRICW metrics = {};
    ::GetTextMetricsW(dc, &metrics);
    // A text height of 16 starts both factors at 16 / 13, about 1.23; captions can only raise
    // them.
    Scale scale{metrics.tmHeight / kDesignedTextHeight, metrics.tmHeight / kDesignedTextHeight};
    for (const DesignedPlace &place : places) {
        if (place.caption == CaptionRoom::None)
            continue;
        const SIZE needed = neededSize(dc, place, dpi);
        // A caption needing 90 pixels in a place 75 wide raises x to 1.2 for the whole form.
        // Places with a caption must have a width and height above zero.
        scale.x = std::max(scale.x, double(needed.cx) / (place.rect.right - place.rect.left));
        scale.y = std::max(scale.y, double(needed.cy) / (place.rect.bottom - place.rect.top));
    }
    return scale;
}

int scaled(LONG value, double factor)
{
    return static_cast<int>(std::lround(value * factor));
}

} // namespace

SIZE placeControls(HWND form, HFONT font, UINT dpi, SIZE designedClient, const std::vector<DesignedPlace> &places)
{
    HDC dc = ::GetDC(form);
    // Text is measured in the font selected here; the previous one goes back before the context is
    // released.
    const HGDIOBJ previous = ::SelectObject(dc, font);
    const Scale scale = formScale(dc, dpi, places);
    ::SelectObject(dc, previous);
    ::ReleaseDC(form, dc);
    for (const DesignedPlace &place : places) {
        ::SendMessageW(place.control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        const RECT &r = place.rect;
        ::SetWindowPos(place.control, nullptr, scaled(r.left, scale.x), scaled(r.top, scale.y),
            scaled(r.right - r.left, scale.x), scaled(r.bottom - r.top, scale.y), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return {scaled(designedClient.cx, scale.x), scaled(designedClient.cy, scale.y)};
}
