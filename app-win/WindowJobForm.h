#pragma once

#include "JobChannel.h"
#include "JobForm.h"

#include <windows.h>

#include <memory>

// Carries a job's calls from its thread to the window as posted messages,
// progress thinned out by the channel's ProgressThrottle.
class WindowJobForm : public JobForm {
public:
    WindowJobForm(HWND window, std::shared_ptr<JobChannel> channel, std::stop_token stop);

    void lockControls() override;
    void unlockControls() override;
    void showSearching() override;
    void setProgressRange(int minimum, int maximum) override;
    void setProgressPosition(int position) override;
    void openInShell(const std::filesystem::path &path) override;
    std::stop_token stopToken() const override { return m_stop; }

private:
    void post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    HWND m_window;
    std::shared_ptr<JobChannel> m_channel;
    std::stop_token m_stop;
};
