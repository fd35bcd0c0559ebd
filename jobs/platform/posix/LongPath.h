#pragma once

#include <filesystem>

// open(2) for a path of any length: a path longer than the system takes whole
// is opened folder by folder, each part relative to the one before. -1 with
// errno set on failure.
int openLongPath(const std::filesystem::path &path, int flags);
