#pragma once

#include <algorithm>
#include <thread>

// How many worker threads a job's parallel stage starts: one per core, at
// least one and at most eight.
inline unsigned workerCount()
{
    return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}
