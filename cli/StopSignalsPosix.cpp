// A signal handler may do almost nothing: it notes the signal and writes a
// byte to a pipe (the self-pipe), and a watching thread reads it and asks
// the job to stop.
#include "StopSignals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr unsigned char kWatchEnds = 0; // no signal has that number

// The handler's whole world: lock-free atomics, safe in a signal handler.
std::atomic<int> g_received{0};
std::atomic<int> g_pipeWriteEnd{-1};

extern "C" void onStopSignal(int signal)
{
    int none = 0;
    if (!g_received.compare_exchange_strong(none, signal)) {
        // A second one: end at once, by the signal, as if there were no handler.
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        return;
    }
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    (void)!::write(g_pipeWriteEnd.load(), &byte, 1);
    errno = savedErrno;
}

} // namespace

struct StopSignals::Watch {
    int pipe[2] = {-1, -1};
    struct sigaction previous[std::size(kStopSignals)] = {};
    std::jthread watcher;
};

StopSignals::StopSignals(std::stop_source stop)
    : m_watch(std::make_unique<Watch>())
{
    g_received = 0;
    // Without the pipe no handler is set: the signals end the program as before.
    if (::pipe2(m_watch->pipe, O_CLOEXEC) != 0)
        return;
    ::fcntl(m_watch->pipe[1], F_SETFL, O_NONBLOCK); // the handler never waits
    g_pipeWriteEnd = m_watch->pipe[1];
    m_watch->watcher = std::jthread([readEnd = m_watch->pipe[0], stop]() mutable {
        unsigned char byte = kWatchEnds;
        while (true) {
            const ssize_t got = ::read(readEnd, &byte, 1);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0 || byte == kWatchEnds)
                return;
            stop.request_stop();
        }
    });
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    action.sa_flags = SA_RESTART; // the job's own calls go on undisturbed
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
        ::sigaction(kStopSignals[i], &action, &m_watch->previous[i]);
}

StopSignals::~StopSignals()
{
    if (!m_watch->watcher.joinable())
        return;
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
        ::sigaction(kStopSignals[i], &m_watch->previous[i], nullptr);
    const unsigned char end = kWatchEnds;
    while (::write(m_watch->pipe[1], &end, 1) < 0 && errno == EINTR) { }
    m_watch->watcher.join();
    g_pipeWriteEnd = -1;
    ::close(m_watch->pipe[0]);
    ::close(m_watch->pipe[1]);
}

std::optional<int> StopSignals::exitStatus() const
{
    const int signal = g_received.load();
    return signal == 0 ? std::nullopt : std::optional<int>(128 + signal);
}
