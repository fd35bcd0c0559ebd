#include "ResultsList.h"

#include "ResultCells.h"

#include "TextFilter.h"
#include "WideText.h"

#include <commctrl.h>

#include <algorithm>

namespace {

constexpr int kFilterId = 201;
constexpr int kListId = 202;
constexpr int kColumnWidth = 120; // at 96 DPI: the user widens what needs it

} // namespace

ResultsList::ResultsList(HWND parent, HINSTANCE instance, const ResultsWording &wording)
    : m_wording(wording)
{
    const INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&controls);
    m_filter = ::CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, L"", WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0, 0,
        parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFilterId)), instance, nullptr);
    ::SendMessageW(m_filter, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(wideText(wording.filterHint()).c_str()));
    m_list = ::CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
        WS_CHILD | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)), instance, nullptr);
    ListView_SetExtendedListViewStyle(m_list, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
}

void ResultsList::clear()
{
    ListView_SetItemCountEx(m_list, 0, 0);
    while (ListView_DeleteColumn(m_list, 0))
        ;
    m_lines.clear();
    m_results.reset();
    ::SetWindowTextW(m_filter, L"");
}

void ResultsList::show(const clltr &job, const JobReport &report)
{
    clear();
    m_results = std::make_unique<JobResults>(job, report);
    m_showsTextures = m_results->resolvesNames();
    if (m_showsTextures)
        addColumns({m_wording.column(TextureColumn::Name), m_wording.column(TextureColumn::State),
            m_wording.column(TextureColumn::File), m_wording.column(TextureColumn::Size),
            m_wording.column(TextureColumn::Models)});
    else
        addColumns({m_wording.column(ModelColumn::Path), m_wording.column(ModelColumn::Names)});
    refilter();
    for (HWND control : {m_filter, m_list})
        ::ShowWindow(control, SW_SHOW);
}

void ResultsList::addColumns(const std::vector<std::string> &titles)
{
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
    ::MoveWindow(m_filter, area.left, area.top, width, lineHeight, TRUE);
    const int gap = lineHeight / 4;
    ::MoveWindow(m_list, area.left, area.top + lineHeight + gap, width,
        std::max(0, static_cast<int>(area.bottom - area.top) - lineHeight - gap), TRUE);
}

// Rebuilds the lines from the typed text: a row that matches brings the rows below it.
void ResultsList::refilter()
{
    m_lines.clear();
    if (!m_results)
        return;
    std::wstring typed(static_cast<std::size_t>(::GetWindowTextLengthW(m_filter)) + 1, L'\0');
    typed.resize(static_cast<std::size_t>(::GetWindowTextW(m_filter, typed.data(), static_cast<int>(typed.size()))));
    const TextFilter filter(std::u16string(typed.begin(), typed.end()));
    const auto addRow = [this](std::size_t row, std::size_t children) {
        m_lines.push_back({row, kNoChild});
        for (std::size_t child = 0; child < children; ++child)
            m_lines.push_back({row, static_cast<int>(child)});
    };
    if (m_showsTextures) {
        for (std::size_t row = 0; row < m_results->textures().size(); ++row)
            if (const TextureRow &texture = m_results->textures()[row]; filter.matches(texture.filterKey))
                addRow(row, texture.frames.size());
    } else {
        for (std::size_t row = 0; row < m_results->models().size(); ++row)
            if (const ModelRow &model = m_results->models()[row]; filter.matches(model.filterKey))
                addRow(row, model.names.size());
    }
    ListView_SetItemCountEx(m_list, static_cast<int>(m_lines.size()), 0);
    ::InvalidateRect(m_list, nullptr, TRUE);
}

std::wstring ResultsList::cellText(const Line &line, int column) const
{
    if (m_showsTextures) {
        const TextureRow &top = m_results->textures()[line.row];
        if (line.child == kNoChild)
            return wideText(textureCell(top, RowLevel::Top, TextureColumn(column), m_wording));
        return wideText(textureCell(
            top.frames[static_cast<std::size_t>(line.child)], RowLevel::Below, TextureColumn(column), m_wording));
    }
    const std::optional<std::size_t> name
        = line.child == kNoChild ? std::nullopt : std::optional(static_cast<std::size_t>(line.child));
    return wideText(modelCell(m_results->models()[line.row], name, ModelColumn(column)));
}

bool ResultsList::handleNotify(NMHDR &header)
{
    if (header.hwndFrom != m_list || header.code != LVN_GETDISPINFOW)
        return false;
    LVITEMW &item = reinterpret_cast<NMLVDISPINFOW &>(header).item;
    const auto index = static_cast<std::size_t>(item.iItem);
    if (index >= m_lines.size())
        return true;
    const Line &line = m_lines[index];
    if (item.mask & LVIF_INDENT)
        item.iIndent = line.child == kNoChild ? 0 : 1;
    if ((item.mask & LVIF_TEXT) && item.cchTextMax > 0) {
        const std::wstring text = cellText(line, item.iSubItem);
        const std::size_t length = std::min(text.size(), static_cast<std::size_t>(item.cchTextMax - 1));
        std::copy_n(text.begin(), length, item.pszText);
        item.pszText[length] = L'\0';
    }
    return true;
}

bool ResultsList::handleCommand(WPARAM wParam, LPARAM lParam)
{
    if (reinterpret_cast<HWND>(lParam) != m_filter || HIWORD(wParam) != EN_CHANGE)
        return false;
    refilter();
    return true;
}
