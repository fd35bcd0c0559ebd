#pragma once

#include <filesystem>
#include <stop_token>

// Removes the temporary files that copies killed part way left below folder.
// Only for a folder whose work-folder lock the caller holds: no live job
// owns any temporary there then.
void removeUnfinishedCopies(const std::filesystem::path &folder, std::stop_token stop);
