// What the user does with the results list: pages, filters, sorting,
// copying names and opening folders.
#include "ResultsList.h"

#include "WideText.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

// Walks the list's selection from -1, so the names come in the order of the rows on screen. Each
// index is a row of m_lines->lines(). With nothing selected the walk ends at once and the text is
// empty, which copyNames takes as nothing to copy.
std::wstring ResultsList::selectedNames() const
{
    std::wstring names;
    for (int at = ListView_GetNextItem(m_list, -1, LVNI_SELECTED); at >= 0;
         at = ListView_GetNextItem(m_list, at, LVNI_SELECTED)) {
        const std::u16string name = m_lines->name(m_lines->lines()[static_cast<std::size_t>(at)]);
        // The break goes before a name once there is text, so none trails the last one. wchar_t is
        // 16 bits on Windows, so the UTF-16 units carry over one for one.
        names += (names.empty() ? L"" : L"\r\n") + std::wstring(name.begin(), name.end());
    }
    return names;
}

void ResultsList::copyNames() const
{
    // Gathered before the clipboard is opened and emptied, so an empty selection leaves its
    // contents as they were.
    const std::wstring names = selectedNames();
    if (names.empty() || !::OpenClipboard(m_list))
        return;
    ::EmptyClipboard();
    // CF_UNICODETEXT ends at a null: two characters take (2 + 1) * 2 = 6 bytes.
    const std::size_t bytes = (names.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(::GlobalLock(memory), names.c_str(), bytes);
        ::GlobalUnlock(memory);
        // Once the clipboard accepts the memory the system owns it, so it is freed here only on
        // failure.
        if (!::SetClipboardData(CF_UNICODETEXT, memory))
            ::GlobalFree(memory); // the clipboard did not take it
    }
    ::CloseClipboard();
}

void ResultsList::openFolder() const
{
    // The focused row counts here, not the selection, which may hold many rows.
    const std::optional<ResultLine> line = focusedLine();
    if (!line)
        return;
    if (const RowFolder folder = m_lines->folder(*line); !folder.path.empty())
        m_openFolder(folder.path);
}

// True makes the form answer WM_NOTIFY with 0; false passes it to DefWindowProcW. Tabs, header and
// tip are windows of their own, so they are matched before everything not from the list is turned
// away.
bool ResultsList::handleNotify(NMHDR &header)
{
    if (header.hwndFrom == m_pages && header.code == TCN_SELCHANGE) {
        showPage(pageAt(TabCtrl_GetCurSel(m_pages)));
        return true;
    }
    if (header.hwndFrom == ListView_GetHeader(m_list)
        && (header.code == HDN_BEGINTRACKW || header.code == HDN_DIVIDERDBLCLICKW)) {
        m_columnsByUser = true;
        return false; // the header goes on as it would
    }
    if (header.hwndFrom == m_tip && header.code == TTN_GETDISPINFOW) {
        showTip(reinterpret_cast<NMTTDISPINFOW &>(header));
        return true;
    }
    if (header.hwndFrom != m_list || !m_lines)
        return false;
    switch (header.code) {
    case LVN_GETDISPINFOW: {
        LVITEMW &item = reinterpret_cast<NMLVDISPINFOW &>(header).item;
        const auto index = static_cast<std::size_t>(item.iItem);
        // An index outside the lines gets no text; a negative one turns huge in the cast and ends
        // here too.
        if (index >= m_lines->lines().size())
            return true;
        const ResultLine &line = m_lines->lines()[index];
        if (item.mask & LVIF_INDENT)
            item.iIndent = line.child ? 1 : 0;
        if ((item.mask & LVIF_TEXT) && item.cchTextMax > 0) {
            const std::wstring text = wideText(m_lines->cell(line, item.iSubItem, m_wording));
            // cchTextMax counts the closing null: with room for 5, "abcdef" gives "abcd" and the
            // null at 4. The test for more than 0 above keeps the subtraction from wrapping round.
            const std::size_t length = std::min(text.size(), static_cast<std::size_t>(item.cchTextMax - 1));
            std::copy_n(text.begin(), length, item.pszText);
            item.pszText[length] = L'\0';
        }
        return true;
    }
    case LVN_COLUMNCLICK:
        sortBy(reinterpret_cast<NMLISTVIEW &>(header).iSubItem);
        return true;
    case LVN_ITEMCHANGED:
        // Selection and focus are both item state, so a move of either refreshes the models shown
        // below.
        if (reinterpret_cast<NMLISTVIEW &>(header).uChanged & LVIF_STATE)
            showUsers();
        return true;
    case LVN_KEYDOWN: {
        const WORD key = reinterpret_cast<NMLVKEYDOWN &>(header).wVKey;
        // GetKeyState sets the high bit of a SHORT while the key is down, hence negative.
        if (key == 'C' && ::GetKeyState(VK_CONTROL) < 0)
            copyNames();
        else if (key == 'A' && ::GetKeyState(VK_CONTROL) < 0)
            ListView_SetItemState(m_list, -1, LVIS_SELECTED, LVIS_SELECTED); // every row
        return true;
    }
    default:
        return false;
    }
}

bool ResultsList::handleCommand(WPARAM wParam, LPARAM lParam)
{
    // Controls send their handle in lParam; menus and shortcuts send null, so the command ids
    // count only then. On false the form tries the command as its own.
    const auto from = reinterpret_cast<HWND>(lParam);
    if (from == m_filter && HIWORD(wParam) == EN_CHANGE)
        refilter();
    else if (from == m_states && HIWORD(wParam) == CBN_SELCHANGE)
        refilter();
    else if (from == nullptr && LOWORD(wParam) == kOpenFolderCommand)
        openFolder();
    else if (from == nullptr && LOWORD(wParam) == kCopyNamesCommand)
        copyNames();
    else if (from == nullptr && LOWORD(wParam) == kFindCommand && m_results) {
        ::SetFocus(m_filter);
        ::SendMessageW(m_filter, EM_SETSEL, 0, -1);
    } else
        return false;
    return true;
}

HMENU ResultsList::rowMenu() const
{
    HMENU menu = ::CreatePopupMenu();
    // Said whose folder it opens; not offered where there is none (a name found nowhere).
    if (const std::optional<ResultLine> line = focusedLine())
        if (const RowFolder folder = m_lines->folder(*line); !folder.path.empty())
            ::AppendMenuW(menu, MF_STRING, kOpenFolderCommand, wideText(m_wording.openFolder(folder.whose)).c_str());
    ::AppendMenuW(menu, MF_STRING, kCopyNamesCommand, wideText(m_wording.copyNames()).c_str());
    return menu;
}

bool ResultsList::handleContextMenu(HWND control, POINT where)
{
    // A list with no focused row has nothing to offer a menu for.
    if (control != m_list || !focusedLine())
        return false;
    if (where.x == -1 && where.y == -1) { // from the keyboard: at the focused row
        RECT row = {};
        ListView_GetItemRect(m_list, ListView_GetNextItem(m_list, -1, LVNI_FOCUSED), &row, LVIR_LABEL);
        where = {row.left, row.bottom};
        ::ClientToScreen(m_list, &where);
    }
    // TPM_RETURNCMD hands back the chosen id, 0 when the menu is dismissed, instead of sending
    // WM_COMMAND. The id then goes to handleCommand with a null lParam, as a menu's own command
    // would.
    HMENU menu = rowMenu();
    const int chosen = static_cast<int>(
        ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, where.x, where.y, 0, ::GetParent(m_list), nullptr));
    ::DestroyMenu(menu);
    if (chosen != 0)
        handleCommand(static_cast<WPARAM>(chosen), 0);
    return true;
}
