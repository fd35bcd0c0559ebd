#include "PostedJobForm.h"

#include <utility>

PostedJobForm::PostedJobForm(const PostToWindow &post, JobForm &shown, std::stop_token stop)
    : m_post(post)
    , m_shown(shown)
    , m_stop(std::move(stop))
{
}

void PostedJobForm::onWindow(std::function<void(JobForm &shown)> call) const
{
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

void PostedJobForm::openInShell(const std::filesystem::path &path)
{
    onWindow([path](JobForm &shown) { shown.openInShell(path); });
}
