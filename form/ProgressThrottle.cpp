/*
 * Decides whether progress is posted now, with one atomic flag between the two threads: due sets
 * it and taken clears it.
 */
#include "ProgressThrottle.h"

bool ProgressThrottle::offer(int position, Clock::time_point now)
{
    m_position.store(position);
    return due(position == 0 || position == m_maximum ? Update::Ending : Update::Thinned, now);
}

bool ProgressThrottle::offerUpdate(Clock::time_point now)
{
    return due(Update::Thinned, now);
}

bool ProgressThrottle::due(Update update, Clock::time_point now)
{
    // With an interval of 30 ms, position 5 of 200 offered 10 ms after the last post stops here,
    // while position 200 goes on to the flag.
    if (update == Update::Thinned && now - m_lastPosted < m_interval)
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
