#include "WindowJobForm.h"

#include "QtPaths.h"
#include "Unit1.h"

#include <QMetaObject>
#include <QProgressBar>

namespace {
constexpr auto kProgressInterval = std::chrono::milliseconds(30); // a few dozen updates a second at most
}

WindowJobForm::WindowJobForm(TForm1 *form)
    : m_form(form)
{
}

void WindowJobForm::onWindow(std::function<void(TForm1 *)> call)
{
    TForm1 *form = m_form.data();
    QMetaObject::invokeMethod(
        form, [form, call = std::move(call)] { call(form); }, Qt::QueuedConnection);
}

void WindowJobForm::lockControls()
{
    onWindow([](TForm1 *form) { form->setControlsEnabled(false); });
}

void WindowJobForm::unlockControls()
{
    onWindow([](TForm1 *form) {
        form->ProgressBar1->setRange(0, 100);
        form->ProgressBar1->setValue(0);
        form->setControlsEnabled(true);
    });
}

void WindowJobForm::showSearching()
{
    m_maximum = -1;
    onWindow([](TForm1 *form) {
        form->ProgressBar1->setRange(0, 0); // a busy bar
        form->showStatus(QString::fromStdString(form->wording().searching()));
    });
}

void WindowJobForm::setProgressRange(int minimum, int maximum)
{
    m_maximum = maximum;
    m_progress->maximum.store(maximum);
    // A bar of no models would be a busy one: show it empty instead.
    onWindow(
        [minimum, maximum](TForm1 *form) { form->ProgressBar1->setRange(minimum, std::max(maximum, minimum + 1)); });
}

void WindowJobForm::setProgressPosition(int position)
{
    m_progress->position.store(position);
    const auto now = std::chrono::steady_clock::now();
    if (position != m_maximum && now - m_lastPosted < kProgressInterval)
        return;
    if (m_progress->pending.exchange(true))
        return;
    m_lastPosted = now;
    onWindow([progress = m_progress](TForm1 *form) {
        progress->pending.store(false);
        const int latest = progress->position.load();
        form->ProgressBar1->setValue(latest);
        if (form->ProgressBar1->maximum() > 0)
            form->showStatus(QString::fromStdString(form->wording().reading(latest, progress->maximum.load())));
    });
}

void WindowJobForm::openInShell(const std::filesystem::path &path)
{
    onWindow([path = toQString(path)](TForm1 *form) { form->openResult(path); });
}
