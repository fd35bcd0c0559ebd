/*
 * Holds calls under a mutex and runs them with it released, so a running call may push another
 * without deadlock.
 */
#include "CallQueue.h"

#include <utility>

void CallQueue::push(std::function<void()> call)
{
    const std::lock_guard lock(m_mutex);
    m_calls.push_back(std::move(call));
}

void CallQueue::runAll()
{
    std::vector<std::function<void()>> calls;
    {
        const std::lock_guard lock(m_mutex);
        calls.swap(m_calls);
    }
    for (const std::function<void()> &call : calls)
        call();
}
