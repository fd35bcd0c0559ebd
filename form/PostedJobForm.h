#pragma once

#include "JobForm.h"
#include "ProgressThrottle.h"

#include <functional>
#include <memory>
#include <stop_token>

// Puts call in the queue of a window's thread, to be run there later (Qt: a
// queued invoke; Win32: a posted message). Called on any thread; a window
// that is gone drops the call unrun.
using PostToWindow = std::function<void(std::function<void()> call)>;

// Carries a job's calls from its worker thread to the form the window shows
// the job on, through the window's post, progress thinned out by a
// ProgressThrottle so that the window's queue never fills with it.
class PostedJobForm : public JobForm {
public:
    // post and shown outlive this; shown is run on the window's thread only.
    PostedJobForm(const PostToWindow &post, JobForm &shown, std::stop_token stop);

    void lockControls() override;
    void unlockControls() override;
    void showSearching() override;
    void setProgressRange(int minimum, int maximum) override;
    void setProgressPosition(int position) override;
    void showCopying(const CopyProgress &progress) override;
    void openInShell(const std::filesystem::path &path) override;
    std::stop_token stopToken() const override { return m_stop; }

private:
    struct LatestCopying;

    void onWindow(std::function<void(JobForm &shown)> call) const;

    const PostToWindow &m_post;
    JobForm &m_shown;
    // Shared with the update waiting in the window's queue, which may outlive
    // this form when the window stops a job.
    const std::shared_ptr<ProgressThrottle> m_progress = std::make_shared<ProgressThrottle>();
    const std::shared_ptr<LatestCopying> m_copying; // thinned the same way, shared the same way
    const std::stop_token m_stop;
};
