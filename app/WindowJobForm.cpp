#include "WindowJobForm.h"

#include "Unit1.h"

#include <QMetaObject>
#include <QProgressBar>

namespace {
constexpr qint64 kProgressIntervalMs = 30; // a few dozen updates a second at most
}

WindowJobForm::WindowJobForm(TForm1 *form, bool bumpChecked, std::function<void(const QString &)> openInShell)
    : m_form(form)
    , m_bumpChecked(bumpChecked)
    , m_openInShell(std::move(openInShell))
{
}

void WindowJobForm::onWindow(std::function<void(TForm1 *)> call)
{
    TForm1 *form = m_form.data();
    QMetaObject::invokeMethod(form, [form, call = std::move(call)] { call(form); }, Qt::QueuedConnection);
}

void WindowJobForm::lockControls()
{
    onWindow([](TForm1 *form) { form->setControlsEnabled(false); });
}

void WindowJobForm::unlockControls()
{
    onWindow([](TForm1 *form) { form->setControlsEnabled(true); });
}

void WindowJobForm::setProgressRange(int minimum, int maximum)
{
    m_maximum = maximum;
    onWindow([minimum, maximum](TForm1 *form) { form->ProgressBar1->setRange(minimum, maximum); });
}

void WindowJobForm::setProgressPosition(int position)
{
    m_progress->position.store(position);
    const bool ends = position == m_maximum || position == 0;
    if (!ends && m_sincePosted.isValid() && m_sincePosted.elapsed() < kProgressIntervalMs)
        return;
    if (m_progress->pending.exchange(true))
        return;
    m_sincePosted.start();
    onWindow([progress = m_progress](TForm1 *form) {
        progress->pending.store(false);
        form->ProgressBar1->setValue(progress->position.load());
    });
}

void WindowJobForm::openInShell(const QString &path)
{
    onWindow([open = m_openInShell, path](TForm1 *) { open(path); });
}
