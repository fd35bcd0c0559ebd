#pragma once

#include "JobResults.h"
#include "ResultLines.h"
#include "ResultsWording.h"
#include "clltr.h"
#include "report/JobReport.h"

#include <windows.h>

#include <commctrl.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What a finished job found, below the form: a tab per page (a copy's
// texture names, the models, the problems), a filter box and, on the texture
// names, a state filter, then a virtual report-mode list (LVS_OWNERDATA) of
// the page's rows with the rows below each indented (a sequence's frames, a
// model's names), and under it the models that name the selected texture.
// Typing narrows the rows to those whose names or paths hold the text, letter
// case ignored; a column header sorts by that column; Ctrl+C copies the
// selected rows' names and Ctrl+A selects every row; a row's menu opens the
// folder of its file (its copy's, or its source's). Only the
// rows on screen are turned into text.
class ResultsList {
public:
    using OpenFolder = std::function<void(const std::filesystem::path &folder)>;

    // The commands of the list's menu and of Ctrl+F, as WM_COMMAND ids.
    static constexpr int kOpenFolderCommand = 210;
    static constexpr int kCopyNamesCommand = 211;
    static constexpr int kFindCommand = 212;

    ResultsList(HWND parent, HINSTANCE instance, const ResultsWording &wording, OpenFolder openFolder);

    // Shows what job found, keeping report; it holds the job's per-name details.
    void show(const clltr &job, JobReport report);
    // Shows nothing, keeping nothing of the last job.
    void clear();
    // Puts the controls in area, a line of text being lineHeight high.
    void place(const RECT &area, int lineHeight);
    void setFont(HFONT font);
    // The list's own notifications, the filters' and the commands above; true when handled.
    bool handleNotify(NMHDR &header);
    bool handleCommand(WPARAM wParam, LPARAM lParam);
    // The menu of the list's selected row, at screen point where; true when handled.
    bool handleContextMenu(HWND control, POINT where);

    // Shows page, when the job has it.
    void showPage(ResultsPage page);
    // The menu of the focused row (the caller destroys it): its folder's, when it has one, and copying the names.
    HMENU rowMenu() const;
    // The names of the selected rows, one a line (CR LF between them).
    std::wstring selectedNames() const;

    HWND pages() const { return m_pages; }
    HWND filterBox() const { return m_filter; }
    HWND states() const { return m_states; }
    HWND list() const { return m_list; }
    HWND users() const { return m_users; }
    HWND usersTitle() const { return m_usersTitle; }
    // The whole text of the cell at point (in the list's client area) when its column cuts it; empty otherwise.
    std::wstring cutTextAt(POINT point) const;

private:
    void createFilters(HWND parent, HINSTANCE instance);
    void createTip(HWND parent, HINSTANCE instance);
    void showTip(NMTTDISPINFOW &tip);
    // The columns fitted to their texts in the room the list has.
    void fitColumns();
    // Whether page's rows can be narrowed to a state: a copy's or a dry run's names and models.
    bool takesStates(ResultsPage page) const;
    std::optional<TextureState> chosenState() const;
    void fillStates(const StateCounts &typed, std::optional<TextureState> chosen);
    void showCounts(const TextFilter &filter, std::optional<TextureState> state);
    void setColumns(const std::vector<std::string> &titles);
    void refilter();
    void sortBy(int column);
    void showUsers();
    void copyNames() const;
    void openFolder() const;
    std::optional<ResultLine> focusedLine() const;
    ResultsPage pageAt(int tab) const;

    const ResultsWording &m_wording;
    const OpenFolder m_openFolder;
    HWND m_pages = nullptr;
    HWND m_filter = nullptr;
    HWND m_states = nullptr;
    HWND m_list = nullptr;
    HWND m_usersTitle = nullptr;
    HWND m_users = nullptr;
    HWND m_tip = nullptr; // the whole text of a cut cell
    std::wstring m_tipText; // what the tip shows, kept while it shows it
    bool m_columnsByUser = false; // the user sized a column of the page shown: no longer fitted
    std::unique_ptr<JobResults> m_results;
    std::vector<ResultsPage> m_pageList; // the job's pages, one a tab
    std::unique_ptr<ResultLines> m_lines; // the page shown
    StateCounts m_pageStates; // the states of the page shown, unfiltered
    int m_sortColumn = -1; // none: the results' own order
    SortOrder m_sortOrder = SortOrder::Ascending;
};
