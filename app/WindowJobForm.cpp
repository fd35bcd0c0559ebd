/*
 * Form updates from a job become closures that onWindow queues for the window's thread. The job
 * does not wait for them, and they run in the order queued. Progress positions pass the throttle
 * first, so some may queue nothing.
 */
#include "WindowJobForm.h"

#include <QMetaObject>

WindowJobForm::WindowJobForm(QObject *window, JobForm &shown)
    : m_window(window)
    , m_shown(shown)
{
}

void WindowJobForm::onWindow(std::function<void(JobForm &shown)> call)
{
    // Captures the shown form itself, not this object, which may be gone when the call runs.
    QMetaObject::invokeMethod(
        m_window.data(), [&shown = m_shown, call = std::move(call)] { call(shown); }, Qt::QueuedConnection);
}

void WindowJobForm::lockControls()
{
    onWindow([](JobForm &shown) { shown.lockControls(); });
}

void WindowJobForm::unlockControls()
{
    onWindow([](JobForm &shown) { shown.unlockControls(); });
}

void WindowJobForm::showSearching()
{
    onWindow([](JobForm &shown) { shown.showSearching(); });
}

void WindowJobForm::setProgressRange(int minimum, int maximum)
{
    m_progress->setMaximum(maximum);
    onWindow([minimum, maximum](JobForm &shown) { shown.setProgressRange(minimum, maximum); });
}

void WindowJobForm::setProgressPosition(int position)
{
    // The position is not captured: the queued call shows what take() returns when it runs.
    if (m_progress->offer(position))
        onWindow([progress = m_progress](JobForm &shown) { shown.setProgressPosition(progress->take()); });
}

void WindowJobForm::openInShell(const std::filesystem::path &path)
{
    onWindow([path](JobForm &shown) { shown.openInShell(path); });
}
