#pragma once

#include "ProgressThrottle.h"

#include <filesystem>
#include <mutex>
#include <vector>

// What a job's thread leaves for the window besides the messages themselves:
// the latest bar position and the results to open. Shared by the job's form
// and the window, so neither outlives what it reads.
class JobChannel {
public:
    ProgressThrottle &progress() { return m_progress; }

    void addToOpen(std::filesystem::path path);
    std::vector<std::filesystem::path> takeToOpen();

private:
    ProgressThrottle m_progress;
    std::mutex m_mutex;
    std::vector<std::filesystem::path> m_toOpen;
};
