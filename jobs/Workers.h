#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

// How many worker threads a job's parallel stage starts: one per core, at
// least one and at most eight.
inline unsigned workerCount()
{
    return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}

// How often a wait looks at its stop token.
inline constexpr std::chrono::milliseconds kStopPollInterval{10};

// Waits on changed until ready() holds (true) or stop is requested first
// (false). The token is looked at every few milliseconds rather than through
// a stop callback: a callback ended on one thread while another runs it can
// wait for ever in the MinGW runtime's semaphore.
template <typename Ready>
bool waitUnlessStopped(
    std::condition_variable &changed, std::unique_lock<std::mutex> &lock, const std::stop_token &stop, Ready ready)
{
    while (!ready()) {
        if (stop.stop_requested())
            return false;
        changed.wait_for(lock, kStopPollInterval);
    }
    return true;
}
