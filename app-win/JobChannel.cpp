/*
 * Guards the paths with a mutex; taking them empties the list, so each is handed over once.
 */
#include "JobChannel.h"

#include <utility>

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
