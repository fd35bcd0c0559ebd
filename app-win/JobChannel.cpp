#include "JobChannel.h"

#include <utility>

void JobChannel::updatePosition(int position)
{
    m_position.store(position);
}

bool JobChannel::storePosition(int position)
{
    m_position.store(position);
    return !m_positionPending.exchange(true);
}

int JobChannel::takePosition()
{
    m_positionPending.store(false);
    return m_position.load();
}

void JobChannel::addToOpen(std::filesystem::path path)
{
    const std::lock_guard lock(m_mutex);
    m_toOpen.push_back(std::move(path));
}

std::vector<std::filesystem::path> JobChannel::takeToOpen()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_toOpen, {});
}
