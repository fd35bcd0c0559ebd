#pragma once

#include "JobForm.h"

#include <chrono>
#include <optional>
#include <string>
#include <stop_token>
#include <utility>

enum class ProgressDrawing { Off, OnStandardError };

// The job's form on the command line: no controls to lock and nothing to
// open; progress is drawn on standard error when that is a terminal; the
// job stops when stop does.
class TerminalJobForm : public JobForm {
public:
    TerminalJobForm(ProgressDrawing drawing, std::stop_token stop)
        : m_drawing(drawing)
        , m_stop(std::move(stop))
    {
    }

    void lockControls() override { }
    void unlockControls() override;
    void showSearching() override;
    void setProgressRange(int minimum, int maximum) override;
    void setProgressPosition(int position) override;
    void showCopying(const CopyProgress &progress) override;
    void openInShell(const std::filesystem::path &) override { }
    std::stop_token stopToken() const override { return m_stop; }

private:
    bool due(bool last);
    void draw(int position);

    const ProgressDrawing m_drawing;
    const std::stop_token m_stop;
    int m_minimum = 0;
    std::optional<int> m_maximum; // unknown while models are searched for
    std::string m_copying; // beside the count once the models are read and files are still copied
    int m_spinnerStep = 0;
    bool m_drawn = false;
    std::chrono::steady_clock::time_point m_lastDraw;
};
