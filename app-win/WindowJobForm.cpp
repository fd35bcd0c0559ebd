#include "WindowJobForm.h"

#include "WindowMessages.h"

namespace {
constexpr auto kProgressInterval = std::chrono::milliseconds(30); // a few dozen updates a second at most
}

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
    m_maximum = maximum;
    post(kJobRange, static_cast<WPARAM>(minimum), static_cast<LPARAM>(maximum));
}

void WindowJobForm::setProgressPosition(int position)
{
    const auto now = std::chrono::steady_clock::now();
    const bool ends = position == 0 || position == m_maximum;
    if (!ends && now - m_lastPosted < kProgressInterval) {
        m_channel->updatePosition(position); // shown by the update already waiting, or the next one
        return;
    }
    if (m_channel->storePosition(position)) {
        m_lastPosted = now;
        post(kJobProgress);
    }
}

void WindowJobForm::openInShell(const std::filesystem::path &path)
{
    m_channel->addToOpen(path);
    post(kJobOpen);
}
