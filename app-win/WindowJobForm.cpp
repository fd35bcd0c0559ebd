/*
 * Turns a job's calls into messages posted to the window, so the job's thread does not wait for
 * them to be handled. Positions and paths go into the shared channel first, and their messages
 * carry no data.
 */
#include "WindowJobForm.h"

#include "WindowMessages.h"

WindowJobForm::WindowJobForm(HWND window, std::shared_ptr<JobChannel> channel, std::stop_token stop)
    : m_window(window)
    , m_channel(std::move(channel))
    , m_stop(std::move(stop))
{
}

void WindowJobForm::post(UINT message, WPARAM wParam, LPARAM lParam) const
{
    ::PostMessageW(m_window, message, wParam, lParam);
}

void WindowJobForm::lockControls()
{
    post(kJobControlsEnabled, FALSE);
}

void WindowJobForm::unlockControls()
{
    post(kJobControlsEnabled, TRUE);
}

void WindowJobForm::showSearching()
{
    post(kJobSearching);
}

void WindowJobForm::setProgressRange(int minimum, int maximum)
{
    m_channel->progress().setMaximum(maximum);
    post(kJobRange, static_cast<WPARAM>(minimum), static_cast<LPARAM>(maximum));
}

void WindowJobForm::setProgressPosition(int position)
{
    if (m_channel->progress().offer(position))
        post(kJobProgress);
}

void WindowJobForm::openInShell(const std::filesystem::path &path)
{
    // Stored before the message goes out, so the path is already there when the window handles it.
    m_channel->addToOpen(path);
    post(kJobOpen);
}
