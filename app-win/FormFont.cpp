/*
 * Builds the form's font from the system's message font, putting in the preferred face only when
 * enumeration finds it installed, and then setting the size itself.
 */
#include "FormFont.h"

#include <cwchar>

namespace {

constexpr int kPointSize = 8;
constexpr wchar_t kPreferredFace[] = L"Tahoma";

int CALLBACK noteFound(const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM found)
{
    *reinterpret_cast<bool *>(found) = true;
    return 0; // one is enough
}

bool fontInstalled(const wchar_t *face)
{
    LOGFONTW wanted = {};
    // DEFAULT_CHARSET finds the face whatever character sets it covers.
    wanted.lfCharSet = DEFAULT_CHARSET;
    std::wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = ::GetDC(nullptr);
    ::EnumFontFamiliesExW(screen, &wanted, noteFound, reinterpret_cast<LPARAM>(&found), 0);
    ::ReleaseDC(nullptr, screen);
    return found;
}

LOGFONTW systemDialogFont(UINT dpi)
{
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    ::SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    return metrics.lfMessageFont;
}

} // namespace

HFONT createFormFont(UINT dpi)
{
    LOGFONTW font = systemDialogFont(dpi);
    if (fontInstalled(kPreferredFace))
        std::wcsncpy(font.lfFaceName, kPreferredFace, LF_FACESIZE - 1);
    // A negative height means character height without internal leading: at 96 DPI, 8 * 96 / 72
    // rounds to 11, so -11.
    font.lfHeight = -::MulDiv(kPointSize, static_cast<int>(dpi), 72);
    // Zero lets the width follow from the new height.
    font.lfWidth = 0;
    return ::CreateFontIndirectW(&font);
}
