#pragma once

#include "JobResults.h"
#include "ResultsWording.h"
#include "clltr.h"
#include "report/JobReport.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

// What a finished job found, below the form: a filter box and a virtual
// report-mode list (LVS_OWNERDATA) of the job's texture names (a copy: those
// needing attention first, each sequence's frames indented below it) or of
// its models (a list: each model's names indented below it). Typing in the
// filter narrows the rows to those whose names or paths hold the text,
// letter case ignored. Only the rows on screen are turned into text.
class ResultsList {
public:
    ResultsList(HWND parent, HINSTANCE instance, const ResultsWording &wording);

    // Shows what job found; report holds its per-name details.
    void show(const clltr &job, const JobReport &report);
    // Shows nothing, keeping nothing of the last job.
    void clear();
    // Puts the filter box on the first line of area and the list below it.
    void place(const RECT &area, int lineHeight);
    // The list's own notifications and the filter's; true when handled.
    bool handleNotify(NMHDR &header);
    bool handleCommand(WPARAM wParam, LPARAM lParam);

    HWND filterBox() const { return m_filter; }
    HWND list() const { return m_list; }

private:
    // One line of the list: a top row of the results, or a row below it.
    struct Line {
        std::size_t row;
        int child; // kNoChild for the row itself
    };
    static constexpr int kNoChild = -1;

    void addColumns(const std::vector<std::string> &titles);
    void refilter();
    std::wstring cellText(const Line &line, int column) const;

    const ResultsWording &m_wording;
    HWND m_filter = nullptr;
    HWND m_list = nullptr;
    std::unique_ptr<JobResults> m_results;
    bool m_showsTextures = false; // a copy's names, or else the models
    std::vector<Line> m_lines; // the lines the filter lets through, in order
};
