/*
 * Shows a job's results as tabbed pages over one list, narrowed by typed text and a chosen state,
 * with the models naming the focused texture below. show() builds the results and the pages,
 * showPage() makes the lines of one page, and refilter() narrows them and brings the counts, the
 * list and the models up to date. The list control holds no rows, only their number, so each
 * change to m_lines has to be followed by a new count or a repaint. The state box is both input
 * and output: its choice is read before it is filled again.
 */
#include "ResultsList.h"

#include "TextFilter.h"
#include "WideText.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

namespace {

constexpr int kPagesId = 200;
constexpr int kFilterId = 201;
constexpr int kListId = 202;
constexpr int kStatesId = 203;
constexpr int kUsersId = 204;
constexpr int kColumnWidth = 120; // at 96 DPI: until they are fitted to their texts
constexpr int kUserLines = 4; // the models naming the selected texture

HWND createControl(HWND parent, HINSTANCE instance, DWORD exStyle, const wchar_t *windowClass, DWORD style, int id)
{
    return ::CreateWindowExW(exStyle, windowClass, L"", WS_CHILD | style, 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

std::wstring wide(const std::u16string &text)
{
    // wchar_t has 16 bits on Windows, so the UTF-16 units copy one to one, surrogate pairs
    // included.
    return std::wstring(text.begin(), text.end());
}

} // namespace

ResultsList::ResultsList(HWND parent, HINSTANCE instance, const ResultsWording &wording, OpenFolder openFolder)
    : m_wording(wording)
    , m_openFolder(std::move(openFolder))
{
    // The tab and list view classes must be registered before a control of either is created.
    const INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
    ::InitCommonControlsEx(&controls);
    m_pages = createControl(parent, instance, 0, WC_TABCONTROLW, WS_TABSTOP, kPagesId);
    createFilters(parent, instance);
    // With LVS_OWNERDATA the control asks its parent for each text as it draws, by row index into
    // the current lines.
    m_list = createControl(parent, instance, WS_EX_CLIENTEDGE, WC_LISTVIEWW,
        WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, kListId);
    ListView_SetExtendedListViewStyle(m_list, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    m_usersTitle = createControl(parent, instance, 0, WC_STATICW, SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, 0);
    m_users = createControl(
        parent, instance, WS_EX_CLIENTEDGE, WC_LISTBOXW, WS_TABSTOP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, kUsersId);
    createTip(parent, instance);
}

void ResultsList::createFilters(HWND parent, HINSTANCE instance)
{
    m_filter = createControl(parent, instance, WS_EX_CLIENTEDGE, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, kFilterId);
    ::SendMessageW(m_filter, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(wideText(m_wording.filterHint()).c_str()));
    m_states = createControl(parent, instance, 0, WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, kStatesId);
}

void ResultsList::setFont(HFONT font)
{
    for (HWND control : {m_pages, m_filter, m_states, m_list, m_usersTitle, m_users})
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void ResultsList::clear()
{
    // The count drops to zero before the lines go, so the list has no row left to ask for.
    ListView_SetItemCountEx(m_list, 0, 0);
    // Deleting column 0 moves the others down; the call fails, ending the loop, when none is left.
    while (ListView_DeleteColumn(m_list, 0))
        ;
    m_lines.reset();
    m_results.reset();
    m_pageList.clear();
    TabCtrl_DeleteAllItems(m_pages);
    ::SendMessageW(m_states, CB_RESETCONTENT, 0, 0);
    ::SendMessageW(m_users, LB_RESETCONTENT, 0, 0);
    ::SetWindowTextW(m_usersTitle, L"");
    ::SetWindowTextW(m_filter, L"");
}

void ResultsList::show(const clltr &job, JobReport report)
{
    clear();
    m_results = std::make_unique<JobResults>(job, std::move(report));
    // The first page in the list is the one opened: Textures when names were resolved, else
    // Models.
    if (m_results->resolvesNames())
        m_pageList.push_back(ResultsPage::Textures);
    m_pageList.insert(m_pageList.end(), {ResultsPage::Models, ResultsPage::Problems});
    // A tab's index is its page's index in m_pageList; pageAt() and showPage() rely on that.
    for (std::size_t tab = 0; tab < m_pageList.size(); ++tab) {
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        // Titles start empty and get their text, with counts, when showPage() reaches
        // showCounts().
        item.pszText = const_cast<wchar_t *>(L"");
        TabCtrl_InsertItem(m_pages, static_cast<int>(tab), &item);
    }
    showPage(m_pageList.front());
    // The state box is missing here because showPage() has already shown or hidden it.
    for (HWND control : {m_pages, m_filter, m_list, m_usersTitle, m_users})
        ::ShowWindow(control, SW_SHOW);
}

bool ResultsList::takesStates(ResultsPage page) const
{
    // Needs m_results, so it may be called only while results are shown.
    return m_results->resolvesNames() && page != ResultsPage::Problems;
}

// The state chosen, where the page shown has rows in it.
std::optional<TextureState> ResultsList::chosenState() const
{
    // With nothing selected this is CB_ERR, and the data asked for with it is CB_ERR too. That is
    // negative, like the -1 of the entry for every state, so both mean no state.
    const auto current = static_cast<WPARAM>(::SendMessageW(m_states, CB_GETCURSEL, 0, 0));
    const LRESULT chosen = ::SendMessageW(m_states, CB_GETITEMDATA, current, 0);
    // The count tested is that of the whole page, not of the filtered rows, so typing text that
    // hides all rows of a state does not undo the choice.
    if (chosen < 0 || chosen == CB_ERR || !takesStates(m_lines->page())
        || m_pageStates.inState[static_cast<std::size_t>(chosen)] == 0)
        return std::nullopt;
    return TextureState(chosen);
}

// Every state, then each state some row of the page is in, with their counts
// among the rows the typed text lets through; the state chosen stays chosen.
void ResultsList::fillStates(const StateCounts &typed, std::optional<TextureState> chosen)
{
    ::SendMessageW(m_states, CB_RESETCONTENT, 0, 0);
    // The state travels as item data, since skipped states make an entry's position useless for
    // telling it.
    const auto add = [this](const std::string &text, LPARAM data) {
        const LRESULT at = ::SendMessageW(m_states, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wideText(text).c_str()));
        ::SendMessageW(m_states, CB_SETITEMDATA, static_cast<WPARAM>(at), data);
    };
    add(m_wording.allStates(typed.page, typed.rows), -1);
    int selected = 0;
    for (const TextureStateRow &row : kTextureStates) {
        const auto at = std::size_t(row.state);
        // Judged by the unfiltered page: a state whose rows the typed text all hides stays listed,
        // with a count of 0.
        if (m_pageStates.inState[at] == 0)
            continue;
        // The number of entries before adding is the index the new one gets: with two present, it
        // becomes index 2.
        if (chosen == row.state)
            selected = static_cast<int>(::SendMessageW(m_states, CB_GETCOUNT, 0, 0));
        add(m_wording.stateCount(typed.page, row.state, typed.inState[at]), static_cast<LPARAM>(row.state));
    }
    ::SendMessageW(m_states, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

// Each page's title with how many of its rows the filters let through; the states' counts.
void ResultsList::showCounts(const TextFilter &filter, std::optional<TextureState> state)
{
    for (std::size_t tab = 0; tab < m_pageList.size(); ++tab) {
        const ResultsPage page = m_pageList[tab];
        const StateCounts counts = m_results->countStates(page, filter);
        // A chosen state narrows only the pages that take states; the Problems title counts by the
        // typed text alone.
        const int shown = state && takesStates(page) ? counts.inState[std::size_t(*state)] : counts.rows;
        const int rows = m_results->countStates(page, TextFilter()).rows;
        std::wstring title = wideText(m_wording.page(page, std::size_t(shown), std::size_t(rows)));
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = title.data();
        TabCtrl_SetItem(m_pages, static_cast<int>(tab), &item);
    }
    // On the Problems page the state box is left untouched, so the earlier choice is still there
    // on going back to a page with states.
    if (takesStates(m_lines->page()))
        fillStates(m_results->countStates(m_lines->page(), filter), state);
}

ResultsPage ResultsList::pageAt(int tab) const
{
    // A negative index, which a tab control gives when no tab is selected, falls to the first
    // page; one past the end throws.
    return m_pageList.at(static_cast<std::size_t>(std::max(tab, 0)));
}

void ResultsList::showPage(ResultsPage page)
{
    const auto tab = std::find(m_pageList.begin(), m_pageList.end(), page);
    if (!m_results || tab == m_pageList.end())
        return;
    TabCtrl_SetCurSel(m_pages, static_cast<int>(tab - m_pageList.begin()));
    m_lines = std::make_unique<ResultLines>(*m_results, page);
    // Matches no column, so the first click on any header sorts ascending.
    m_sortColumn = -1;
    // Must be set before refilter(), where both chosenState() and fillStates() read it.
    m_pageStates = m_results->countStates(page, TextFilter());
    setColumns(columnTitles(*m_results, page, m_wording));
    // New columns count as sized by the program, so place() may fit them again.
    m_columnsByUser = false;
    ::ShowWindow(m_states, takesStates(page) ? SW_SHOW : SW_HIDE);
    refilter();
    fitColumns();
}

void ResultsList::setColumns(const std::vector<std::string> &titles)
{
    while (ListView_DeleteColumn(m_list, 0))
        ;
    // 120 at 96 DPI becomes 180 at 144 DPI.
    const int width = ::MulDiv(kColumnWidth, static_cast<int>(::GetDpiForWindow(m_list)), USER_DEFAULT_SCREEN_DPI);
    for (std::size_t column = 0; column < titles.size(); ++column) {
        std::wstring title = wideText(titles[column]);
        LVCOLUMNW entry = {};
        entry.mask = LVCF_TEXT | LVCF_WIDTH;
        entry.pszText = title.data();
        entry.cx = width;
        ListView_InsertColumn(m_list, static_cast<int>(column), &entry);
    }
}

void ResultsList::place(const RECT &area, int lineHeight)
{
    const int width = area.right - area.left;
    const int gap = lineHeight / 4;
    // The tab control is only its strip: its display area, empty, kept to its border.
    RECT strip = {area.left, area.top, area.right, area.top};
    // TRUE asks for the window rectangle around a display area. As that area has no height, the
    // result is as high as the strip and border; its width is not used.
    TabCtrl_AdjustRect(m_pages, TRUE, &strip);
    const int stripHeight = strip.bottom - strip.top;
    ::MoveWindow(m_pages, area.left, area.top, width, stripHeight, TRUE);
    int top = area.top + stripHeight + gap;
    const int statesWidth = width / 3;
    ::MoveWindow(m_filter, area.left, top, width - statesWidth - gap, lineHeight, TRUE);
    // A drop-down list's height is that of its open list.
    ::MoveWindow(m_states, area.right - statesWidth, top, statesWidth, lineHeight * 10, TRUE);
    top += lineHeight + gap;
    // The models naming a texture take their lines, but never more than a third
    // of the room (a small screen at a high DPI): the rest is the list's.
    const int room = std::max(0, static_cast<int>(area.bottom) - top);
    const int usersHeight = std::min(lineHeight * (kUserLines + 1), room / 3);
    const int listHeight = std::max(0, room - usersHeight - gap);
    ::MoveWindow(m_list, area.left, top, width, listHeight, TRUE);
    if (!m_columnsByUser) // fitted again to the room, until the user sizes a column
        fitColumns();
    top += listHeight + gap;
    ::MoveWindow(m_usersTitle, area.left, top, width, lineHeight, TRUE);
    ::MoveWindow(m_users, area.left, top + lineHeight, width, std::max(0, usersHeight - lineHeight), TRUE);
}

// Narrows the rows to the typed text and the chosen state.
void ResultsList::refilter()
{
    // Emptying the filter box in clear() makes it notify its parent; a refilter from there ends
    // here, as the lines are already gone.
    if (!m_lines)
        return;
    std::wstring typed(static_cast<std::size_t>(::GetWindowTextLengthW(m_filter)) + 1, L'\0');
    // Cut to the length really copied, which drops the terminator from the filter text.
    typed.resize(static_cast<std::size_t>(::GetWindowTextW(m_filter, typed.data(), static_cast<int>(typed.size()))));
    // Read before showCounts(), which empties the state box and selects this state again.
    const std::optional<TextureState> state = chosenState();
    const TextFilter filter(std::u16string(typed.begin(), typed.end()));
    m_lines->narrow(filter, state);
    showCounts(filter, state);
    // Set after narrowing, so that the list never counts on more rows than the lines have.
    ListView_SetItemCountEx(m_list, static_cast<int>(m_lines->lines().size()), 0);
    // Index -1 means every row. Selection and focus go by index and would otherwise stay on
    // whatever line has moved there.
    ListView_SetItemState(m_list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ::InvalidateRect(m_list, nullptr, TRUE);
    showUsers();
}

void ResultsList::sortBy(int column)
{
    // Clicks on one column alternate between ascending and descending; another column starts
    // ascending.
    m_sortOrder
        = column == m_sortColumn && m_sortOrder == SortOrder::Ascending ? SortOrder::Descending : SortOrder::Ascending;
    m_sortColumn = column;
    m_lines->sortBy(column, m_sortOrder);
    HWND header = ListView_GetHeader(m_list);
    for (int at = 0; at < Header_GetItemCount(header); ++at) {
        HDITEMW item = {};
        item.mask = HDI_FORMAT;
        Header_GetItem(header, at, &item);
        // Both arrows are cleared on each column, so only the sorted one shows any; the format is
        // read first to keep its other bits, such as alignment.
        item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
        if (at == column)
            item.fmt |= m_sortOrder == SortOrder::Ascending ? HDF_SORTUP : HDF_SORTDOWN;
        Header_SetItem(header, at, &item);
    }
    // The same indices now stand for other lines, so the selection is dropped here too.
    ListView_SetItemState(m_list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ::InvalidateRect(m_list, nullptr, TRUE);
}

std::optional<ResultLine> ResultsList::focusedLine() const
{
    const int focused = ListView_GetNextItem(m_list, -1, LVNI_FOCUSED);
    // The index comes from the control, so it is checked against the current lines before use.
    if (!m_lines || focused < 0 || static_cast<std::size_t>(focused) >= m_lines->lines().size())
        return std::nullopt;
    return m_lines->lines()[static_cast<std::size_t>(focused)];
}

// The models naming the focused row's texture, under the list.
void ResultsList::showUsers()
{
    ::SendMessageW(m_users, LB_RESETCONTENT, 0, 0);
    const std::optional<ResultLine> line = focusedLine();
    const std::u16string texture = line ? m_lines->texture(*line) : std::u16string();
    // No focused row and a row without a texture end alike, with the title and the models empty.
    if (texture.empty()) {
        ::SetWindowTextW(m_usersTitle, L"");
        return;
    }
    // These point to model rows rather than copy them, and are used only within this call.
    const std::vector<const ModelRow *> users = m_results->modelsUsing(texture);
    ::SetWindowTextW(m_usersTitle, wideText(m_wording.modelsUsing(texture, users.size())).c_str());
    for (const ModelRow *model : users)
        ::SendMessageW(m_users, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(model->path).c_str()));
}
