#pragma once

#include "JobForm.h"

#include <QElapsedTimer>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>

class TForm1;

// Carries a job's calls from its worker thread to the window. Progress is
// thinned out: at most a few dozen updates a second (and always the last), at
// most one waiting in the window's queue, showing the latest position when it
// runs; so tiny models cost the window nothing.
class WindowJobForm : public JobForm {
public:
    WindowJobForm(TForm1 *form, bool bumpChecked, std::function<void(const QString &)> openInShell);

    void lockControls() override;
    void unlockControls() override;
    void setProgressRange(int minimum, int maximum) override;
    void setProgressPosition(int position) override;
    bool bumpChecked() const override { return m_bumpChecked; }
    void openInShell(const QString &path) override;
    bool cancelRequested() const override { return m_cancel.load(); }

    void requestCancel() { m_cancel.store(true); }

private:
    void onWindow(std::function<void(TForm1 *)> call);

    QPointer<TForm1> m_form;
    const bool m_bumpChecked;
    std::function<void(const QString &)> m_openInShell;
    // The latest position, shared with the update waiting in the window's
    // queue, which may outlive this object when the window stops a job.
    struct Progress {
        std::atomic<int> position{0};
        std::atomic<bool> pending{false};
    };

    int m_maximum = 0;          // these two are used on the job's thread only
    QElapsedTimer m_sincePosted;
    const std::shared_ptr<Progress> m_progress = std::make_shared<Progress>();
    std::atomic<bool> m_cancel{false};
};
