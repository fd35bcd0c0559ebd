#include "ProgressThrottle.h"

bool ProgressThrottle::offer(int position, Clock::time_point now)
{
    m_position.store(position);
    const bool ends = position == 0 || position == m_maximum;
    if (!ends && now - m_lastPosted < m_interval)
        return false; // shown by the update already waiting, or by a later one
    if (m_pending.exchange(true))
        return false;
    m_lastPosted = now;
    return true;
}

int ProgressThrottle::take()
{
    m_pending.store(false);
    return m_position.load();
}
