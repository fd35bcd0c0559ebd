/*
 * Turns calls made on the worker thread into closures queued for the window's thread. Plain calls
 * go straight through onWindow; the two progress calls store their newest value first and post
 * only if their throttle agrees, and the queued closure fetches the value when it runs. Each has
 * its own throttle, so neither holds the other back.
 */
#include "PostedJobForm.h"

#include <mutex>
#include <utility>

// The copy's latest progress, kept for the update waiting in the window's queue.
struct PostedJobForm::LatestCopying {
    ProgressThrottle throttle;
    std::mutex mutex;
    CopyProgress latest;

    // On the window's thread: the latest progress, for the update being handled.
    CopyProgress take()
    {
        // Cleared before latest is read: progress stored after the read then finds nothing pending
        // and may post its own update. The other way round, it could be left unshown.
        throttle.taken();
        const std::lock_guard lock(mutex);
        return latest;
    }
};

PostedJobForm::PostedJobForm(const PostToWindow &post, JobForm &shown, std::stop_token stop)
    : m_post(post)
    , m_shown(shown)
    , m_copying(std::make_shared<LatestCopying>())
    , m_stop(std::move(stop))
{
}

void PostedJobForm::onWindow(std::function<void(JobForm &shown)> call) const
{
    // Captures the window's form and not this, because the closure may run after this object is
    // gone.
    m_post([&shown = m_shown, call = std::move(call)] { call(shown); });
}

void PostedJobForm::lockControls()
{
    onWindow([](JobForm &shown) { shown.lockControls(); });
}

void PostedJobForm::unlockControls()
{
    onWindow([](JobForm &shown) { shown.unlockControls(); });
}

void PostedJobForm::showSearching()
{
    onWindow([](JobForm &shown) { shown.showSearching(); });
}

void PostedJobForm::setProgressRange(int minimum, int maximum)
{
    m_progress->setMaximum(maximum);
    onWindow([minimum, maximum](JobForm &shown) { shown.setProgressRange(minimum, maximum); });
}

void PostedJobForm::setProgressPosition(int position)
{
    if (m_progress->offer(position))
        onWindow([progress = m_progress](JobForm &shown) { shown.setProgressPosition(progress->take()); });
}

void PostedJobForm::showCopying(const CopyProgress &progress)
{
    {
        const std::lock_guard lock(m_copying->mutex);
        m_copying->latest = progress;
    }
    if (m_copying->throttle.offerUpdate())
        onWindow([copying = m_copying](JobForm &shown) { shown.showCopying(copying->take()); });
}

void PostedJobForm::openInShell(const std::filesystem::path &path)
{
    onWindow([path](JobForm &shown) { shown.openInShell(path); });
}
