#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <vector>

// What a job's thread leaves for the window besides the messages themselves:
// the latest bar position and the results to open. Shared by the job's form
// and the window, so neither outlives what it reads.
class JobChannel {
public:
    // Keeps position for the progress message waiting, if there is one.
    void updatePosition(int position);
    // Keeps position; true when the window must be told (no progress message
    // is waiting yet), which then counts as waiting.
    bool storePosition(int position);
    // The latest position, for the progress message being handled.
    int takePosition();

    void addToOpen(std::filesystem::path path);
    std::vector<std::filesystem::path> takeToOpen();

private:
    std::atomic<int> m_position{0};
    std::atomic<bool> m_positionPending{false};
    std::mutex m_mutex;
    std::vector<std::filesystem::path> m_toOpen;
};
