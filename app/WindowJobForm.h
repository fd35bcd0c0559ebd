#pragma once

#include "JobForm.h"
#include "ProgressThrottle.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <stop_token>

// Carries a job's calls from its worker thread to the form the window shows
// the job on, on the window's thread, progress thinned out by a
// ProgressThrottle. Nothing arrives once the window is gone.
class WindowJobForm : public JobForm {
public:
    // shown lives on window's thread, as long as window.
    WindowJobForm(QObject *window, JobForm &shown);

    void lockControls() override;
    void unlockControls() override;
    void showSearching() override;
    void setProgressRange(int minimum, int maximum) override;
    void setProgressPosition(int position) override;
    void openInShell(const std::filesystem::path &path) override;
    std::stop_token stopToken() const override { return m_stop.get_token(); }

    void requestStop() { m_stop.request_stop(); }

private:
    void onWindow(std::function<void(JobForm &shown)> call);

    QPointer<QObject> m_window;
    JobForm &m_shown;
    // Shared with the update waiting in the window's queue, which may outlive
    // this object when the window stops a job.
    const std::shared_ptr<ProgressThrottle> m_progress = std::make_shared<ProgressThrottle>();
    std::stop_source m_stop;
};
