#pragma once

#include "JobForm.h"

#include <QPointer>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>

class TForm1;

// Carries a job's calls from its worker thread to the window. Progress is
// thinned out: at most a few dozen updates a second (and always the last), at
// most one waiting in the window's queue, showing the latest position when it
// runs; so tiny models cost the window nothing.
class WindowJobForm : public JobForm {
public:
    explicit WindowJobForm(TForm1 *form);

    void lockControls() override;
    void unlockControls() override;
    void showSearching() override;
    void setProgressRange(int minimum, int maximum) override;
    void setProgressPosition(int position) override;
    void openInShell(const std::filesystem::path &path) override;
    std::stop_token stopToken() const override { return m_stop.get_token(); }

    void requestStop() { m_stop.request_stop(); }

private:
    void onWindow(std::function<void(TForm1 *)> call);

    QPointer<TForm1> m_form;
    // The latest position, shared with the update waiting in the window's
    // queue, which may outlive this object when the window stops a job.
    struct Progress {
        std::atomic<int> position{0};
        std::atomic<int> maximum{0};
        std::atomic<bool> pending{false};
    };

    int m_maximum = -1; // these two are used on the job's thread only
    std::chrono::steady_clock::time_point m_lastPosted;
    const std::shared_ptr<Progress> m_progress = std::make_shared<Progress>();
    std::stop_source m_stop;
};
