#pragma once

#include <windows.h>

#include <vector>

// How much room a control's caption needs beside its text.
enum class CaptionRoom { None, Button, CheckMark };

// A control's place on the form as designed for a text height of 13 pixels
// (Tahoma 8 pt at 96 DPI), in the form's client coordinates.
struct DesignedPlace {
    HWND control;
    RECT rect;
    CaptionRoom caption;
};

// Gives every control font and puts it at its designed place, scaled to the
// font and widened or heightened as much as the widest or tallest caption
// needs; returns the client size of the form to match.
SIZE placeControls(HWND form, HFONT font, UINT dpi, SIZE designedClient, const std::vector<DesignedPlace> &places);
