/*
 * Draws a job's progress as one line on standard error that is rewritten in place. The job's calls
 * set the range, the position and the copying text, and those that draw first ask due, which
 * limits how often draw runs. Without a maximum the line is a spinner with a count; with one it is
 * a bar.
 */
#include "TerminalJobForm.h"

#include "CommandLine.h"
#include "TerminalWidth.h"
#include "text/NameText.h"

#include <algorithm>
#include <cstdio>
#include <fmt/format.h>

namespace {
constexpr int kMinBarWidth = 10;
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
constexpr std::string_view kSpinner = "|/-\\";
} // namespace

// Answering true also records the draw, so callers test it last, after whatever else could keep
// them from drawing.
bool TerminalJobForm::due(bool last)
{
    const auto now = std::chrono::steady_clock::now();
    // Redraw a few times a second, and always at the end.
    if (!last && m_drawn && now - m_lastDraw < kRedrawInterval)
        return false;
    m_lastDraw = now;
    m_drawn = true;
    return true;
}

void TerminalJobForm::showSearching()
{
    m_maximum.reset();
    if (m_drawing == ProgressDrawing::OnStandardError && due(false))
        draw(0);
}

void TerminalJobForm::setProgressRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void TerminalJobForm::setProgressPosition(int position)
{
    if (m_drawing == ProgressDrawing::OnStandardError && due(m_maximum && position == *m_maximum))
        draw(position);
}

void TerminalJobForm::showCopying(const CopyProgress &progress)
{
    const auto megabytes = [](std::uint64_t bytes) { return double(bytes) / (1 << 20); };
    // Kept even when this call draws nothing, so that the next redraw by position shows it too.
    m_copying = fmt::format(" copying {} {:.1f}/{:.1f} MB, {}/{} files", pathText(progress.file),
        megabytes(progress.bytesDone), megabytes(progress.bytesTotal), progress.filesEnded, progress.filesAdded);
    if (m_drawing == ProgressDrawing::OnStandardError && m_maximum && due(false))
        draw(*m_maximum);
}

void TerminalJobForm::draw(int position)
{
    std::string line;
    if (!m_maximum) {
        const char spinner = kSpinner[size_t(m_spinnerStep++) % kSpinner.size()];
        line = fmt::format("{} searching for models, {} read", spinner, position);
    } else {
        std::string count = fmt::format(" {}/{}{}", position, *m_maximum, m_copying);
        // The bar takes what the terminal has left beside the count, and one column spare; the
        // copying is left out where the terminal is too narrow for it.
        if (terminalColumns() - 3 - int(count.size()) < kMinBarWidth)
            count = fmt::format(" {}/{}", position, *m_maximum);
        // The 3 are the two brackets and the spare column. With 80 columns and the count " 50/200"
        // of 7 characters the bar is 70 wide, and from a minimum of 0 it is filled to 50 * 70 /
        // 200 = 17.
        const int width = std::max(kMinBarWidth, terminalColumns() - 3 - int(count.size()));
        const int span = *m_maximum - m_minimum;
        // An empty range shows a full bar instead of dividing by zero; 64 bits keep the product
        // from overflowing.
        const int filled = span > 0 ? int(std::int64_t(position - m_minimum) * width / span) : width;
        line = fmt::format("[{:<{}}]{}", std::string(size_t(filled), '#'), width, count);
    }
    printOnStandardError(fmt::format("\r{}{}", line, progressLineEnd(int(line.size()))));
    std::fflush(stderr);
}

void TerminalJobForm::unlockControls()
{
    // The progress line was left open for rewriting; what is printed next would otherwise land on
    // it.
    if (m_drawn)
        printOnStandardError("\n");
}
