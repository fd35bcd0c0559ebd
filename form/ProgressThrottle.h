#pragma once

#include <atomic>
#include <chrono>

// Thins a job's progress out before it reaches the window: a position is
// posted at most every interval (the first and the last always), and never
// while an earlier post still waits in the window's queue; that post shows
// the latest position when the window handles it. So tiny models cost the
// window nothing. offer() is called on the job's thread, take() on the
// window's.
class ProgressThrottle {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kInterval = std::chrono::milliseconds(30); // a few dozen updates a second

    explicit ProgressThrottle(Clock::duration interval = kInterval)
        : m_interval(interval)
    {
    }

    // The position that ends the job's progress; always posted.
    void setMaximum(int maximum) { m_maximum = maximum; }
    // Keeps position; true when the caller must post an update now, which
    // then counts as waiting until take().
    bool offer(int position, Clock::time_point now = Clock::now());
    // The latest position, for the update being handled; the next offer may post again.
    int take();
    // The same thinning for an update its caller keeps (not a position): true
    // when the caller must post it now; taken() once it is handled.
    bool offerUpdate(Clock::time_point now = Clock::now());
    void taken() { m_pending.store(false); }

private:
    // Whether an update is to be posted now; one that ends the progress whatever the interval.
    enum class Update { Thinned, Ending };
    bool due(Update update, Clock::time_point now);

    const Clock::duration m_interval;
    std::atomic<int> m_position{0};
    std::atomic<bool> m_pending{false};
    // The job's thread's own.
    int m_maximum = 0;
    Clock::time_point m_lastPosted;
};
