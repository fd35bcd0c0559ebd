#pragma once

#include <filesystem>
#include <stop_token>

// How far below a folder a clean-up reaches.
enum class Reach { FolderOnly, AllBelow };

// Removes the temporary files (list, report and copies not yet moved into
// place) that jobs ended part way (killed, the power cut) left in folder, and
// with Reach::AllBelow in every folder below it. Only for a folder whose
// work-folder lock the caller holds: no live job owns any temporary there
// then. A temporary that stays (stopped, or not removable) is harmless: it is
// tried again next time.
void removeUnfinishedFiles(const std::filesystem::path &folder, Reach reach, std::stop_token stop);
