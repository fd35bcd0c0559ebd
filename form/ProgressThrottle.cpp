#include "ProgressThrottle.h"

bool ProgressThrottle::offer(int position, Clock::time_point now)
{
    m_position.store(position);
    return due(position == 0 || position == m_maximum, now);
}

bool ProgressThrottle::offerUpdate(Clock::time_point now)
{
    return due(false, now);
}

bool ProgressThrottle::due(bool ends, Clock::time_point now)
{
    if (!ends && now - m_lastPosted < m_interval)
        return false; // shown by the update already waiting, or by a later one
    if (m_pending.exchange(true))
        return false;
    m_lastPosted = now;
    return true;
}

int ProgressThrottle::take()
{
    taken();
    return m_position.load();
}
