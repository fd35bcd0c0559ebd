// How wide the results list's columns are, and the tool tip that shows the
// whole text of a cell they cut.
#include "ResultsList.h"

#include "ColumnWidths.h"
#include "WideText.h"

#include <commctrl.h>

#include <algorithm>

namespace {

constexpr int kCellPadding = 12; // at 96 DPI: the room a list view's cell keeps beside its text

// The width of text in the font of control.
int textWidth(HWND control, const std::wstring &text)
{
    HDC dc = ::GetDC(control);
    const HGDIOBJ previous = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size = {};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, previous);
    ::ReleaseDC(control, dc);
    return size.cx;
}

// The list's own mouse moves: a tip shown for one cell goes when the pointer reaches another.
LRESULT CALLBACK followPointer(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR tip)
{
    if (message == WM_MOUSEMOVE) {
        LVHITTESTINFO hit = {};
        hit.pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ListView_SubItemHitTest(list, &hit);
        const auto cell = static_cast<LONG_PTR>(MAKELONG(hit.iItem, hit.iSubItem));
        if (cell != ::GetWindowLongPtrW(reinterpret_cast<HWND>(tip), GWLP_USERDATA)) {
            ::SetWindowLongPtrW(reinterpret_cast<HWND>(tip), GWLP_USERDATA, cell);
            ::SendMessageW(reinterpret_cast<HWND>(tip), TTM_POP, 0, 0);
        }
    }
    return ::DefSubclassProc(list, message, wParam, lParam);
}

} // namespace

void ResultsList::createTip(HWND parent, HINSTANCE instance)
{
    m_tip = ::CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent, nullptr, instance, nullptr);
    TTTOOLINFOW tool = {};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = parent;
    tool.uId = reinterpret_cast<UINT_PTR>(m_list);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    ::SendMessageW(m_tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    ::SendMessageW(m_tip, TTM_SETMAXTIPWIDTH, 0, 800); // a long path wraps
    ::SetWindowSubclass(m_list, followPointer, 0, reinterpret_cast<DWORD_PTR>(m_tip));
}

std::wstring ResultsList::cutTextAt(POINT point) const
{
    LVHITTESTINFO hit = {};
    hit.pt = point;
    if (!m_lines || ListView_SubItemHitTest(m_list, &hit) < 0 || hit.iItem < 0
        || static_cast<std::size_t>(hit.iItem) >= m_lines->lines().size())
        return {};
    const std::wstring text
        = wideText(m_lines->cell(m_lines->lines()[static_cast<std::size_t>(hit.iItem)], hit.iSubItem, m_wording));
    RECT cell = {};
    ListView_GetSubItemRect(m_list, hit.iItem, hit.iSubItem, LVIR_LABEL, &cell);
    const int padding = ::MulDiv(kCellPadding, static_cast<int>(::GetDpiForWindow(m_list)), USER_DEFAULT_SCREEN_DPI);
    return textWidth(m_list, text) + padding > cell.right - cell.left ? text : std::wstring();
}

void ResultsList::showTip(NMTTDISPINFOW &tip)
{
    const DWORD at = ::GetMessagePos();
    POINT point = {static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    ::ScreenToClient(m_list, &point);
    m_tipText = cutTextAt(point); // none for a cell shown whole: then no tip shows
    tip.lpszText = m_tipText.data();
}

// Each column as wide as its title and its widest text on a sample of the
// lines, the widest cut where they do not all fit the list.
void ResultsList::fitColumns()
{
    RECT room = {};
    ::GetClientRect(m_list, &room);
    if (!m_lines || room.right <= 0)
        return;
    const int padding = ::MulDiv(kCellPadding, static_cast<int>(::GetDpiForWindow(m_list)), USER_DEFAULT_SCREEN_DPI);
    HWND header = ListView_GetHeader(m_list);
    const std::vector<std::size_t> sample = sampledRows(m_lines->lines().size());
    std::vector<int> wanted;
    for (int column = 0; column < Header_GetItemCount(header); ++column) {
        wchar_t title[256] = {};
        HDITEMW item = {};
        item.mask = HDI_TEXT;
        item.pszText = title;
        item.cchTextMax = static_cast<int>(std::size(title));
        Header_GetItem(header, column, &item);
        int widest = textWidth(header, title) + 2 * padding; // the room of a sort arrow too
        for (const std::size_t line : sample)
            widest = std::max(widest,
                textWidth(m_list, wideText(m_lines->cell(m_lines->lines()[line], column, m_wording))) + padding
                    + (column == 0 && m_lines->lines()[line].child ? padding * 2 : 0)); // indented
        wanted.push_back(widest);
    }
    // Room for the scroll bar, which the rows may bring.
    const int width = room.right - ::GetSystemMetricsForDpi(SM_CXVSCROLL, ::GetDpiForWindow(m_list));
    const std::vector<int> widths = fittedWidths(wanted, width);
    for (std::size_t column = 0; column < widths.size(); ++column)
        ListView_SetColumnWidth(m_list, static_cast<int>(column), widths[column]);
}
