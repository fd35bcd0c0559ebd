#pragma once

#include "JobForm.h"

#include <chrono>
#include <optional>

enum class ProgressDrawing { Off, OnStandardError };

// The job's form on the command line: no controls to lock and nothing to
// open; progress is drawn on standard error when that is a terminal.
class TerminalJobForm : public JobForm {
public:
    explicit TerminalJobForm(ProgressDrawing drawing)
        : m_drawing(drawing)
    {
    }

    void lockControls() override { }
    void unlockControls() override;
    void showSearching() override;
    void setProgressRange(int minimum, int maximum) override;
    void setProgressPosition(int position) override;
    void openInShell(const std::filesystem::path &) override { }

private:
    bool due(bool last);
    void draw(int position);

    const ProgressDrawing m_drawing;
    int m_minimum = 0;
    std::optional<int> m_maximum; // unknown while models are searched for
    int m_spinnerStep = 0;
    bool m_drawn = false;
    std::chrono::steady_clock::time_point m_lastDraw;
};
