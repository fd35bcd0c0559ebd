#pragma once

#include <functional>
#include <mutex>
#include <vector>

// Calls other threads hand to the window, waiting for its thread, which runs
// them in the order queued when a posted message wakes it (a message itself
// carries two integers, not a call). Calls still waiting when the window goes
// go with it, unrun.
class CallQueue {
public:
    // On any thread.
    void push(std::function<void()> call);
    // On the window's thread: runs every call waiting.
    void runAll();

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_calls;
};
