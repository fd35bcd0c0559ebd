// Windows runs a console's control handler on a thread of its own, so the
// handler may ask the job to stop itself.
#include "StopSignals.h"

#include <windows.h>

#include <atomic>

namespace {

// The shell's statuses for the POSIX signals each event stands for: an
// interrupt for Ctrl-C and Ctrl-Break, a hang-up for the console closing.
constexpr int kInterrupted = 128 + 2;
constexpr int kHungUp = 128 + 1;
// Windows ends the program some 5 seconds after the console closes; the job has stopped well before.
constexpr DWORD kCloseWaitMs = 4000;

std::atomic<int> g_status{0};
std::stop_source g_stop{std::nostopstate};

// Set once the job has ended. Made once and never closed: a handler may be about to wait on it.
HANDLE jobEnded()
{
    static const HANDLE event = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    return event;
}

BOOL WINAPI onControl(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    int none = 0;
    const int status = event == CTRL_CLOSE_EVENT ? kHungUp : kInterrupted;
    if (!g_status.compare_exchange_strong(none, status))
        ::ExitProcess(static_cast<UINT>(status)); // a second one: end at once
    g_stop.request_stop();
    // The program ends as soon as this returns on a closing console: not before the job has cleaned up.
    if (event == CTRL_CLOSE_EVENT)
        ::WaitForSingleObject(jobEnded(), kCloseWaitMs);
    return TRUE;
}

} // namespace

struct StopSignals::Watch { };

StopSignals::StopSignals(std::stop_source stop)
{
    g_status = 0;
    g_stop = std::move(stop);
    ::ResetEvent(jobEnded());
    ::SetConsoleCtrlHandler(onControl, TRUE);
}

StopSignals::~StopSignals()
{
    ::SetConsoleCtrlHandler(onControl, FALSE);
    ::SetEvent(jobEnded());
}

std::optional<int> StopSignals::exitStatus() const
{
    const int status = g_status.load();
    return status == 0 ? std::nullopt : std::optional<int>(status);
}
