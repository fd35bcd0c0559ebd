#include "TerminalJobForm.h"

#include <cstdio>
#include <unistd.h>

namespace {
constexpr int kBarWidth = 40;
constexpr int kRedrawMs = 100;
}

TerminalJobForm::TerminalJobForm()
    : m_drawing(isatty(STDERR_FILENO) == 1)
{
}

void TerminalJobForm::setProgressRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void TerminalJobForm::setProgressPosition(int position)
{
    if (!m_drawing || position == 0)
        return;
    // Redraw a few times a second, and always at the end.
    if (position != m_maximum && m_sinceDraw.isValid() && m_sinceDraw.elapsed() < kRedrawMs)
        return;
    m_sinceDraw.start();
    draw(position);
}

void TerminalJobForm::draw(int position)
{
    const int span = m_maximum - m_minimum;
    const int filled = span > 0 ? int(qint64(position - m_minimum) * kBarWidth / span) : kBarWidth;
    std::fprintf(stderr, "\r[%-*s] %d/%d", kBarWidth, QByteArray(filled, '#').constData(), position, m_maximum);
    std::fflush(stderr);
}

void TerminalJobForm::unlockControls()
{
    if (m_drawing && m_sinceDraw.isValid())
        std::fputc('\n', stderr);
}
