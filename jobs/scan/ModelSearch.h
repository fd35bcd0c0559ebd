#pragma once

#include "text/CodePage.h"
#include "report/Problems.h"

#include <filesystem>
#include <functional>
#include <stop_token>

// Hands every model file (*.ogf, any letter case) below dir to found, as its
// path below dir. A folder's own model files come first, then its subfolders
// depth-first; entries are taken in the order NTFS lists them, so the result
// is the same on every machine. Hidden entries, special files and folders
// already visited (through links) are passed over; folders that cannot be
// listed go to problem. Names that are not UTF-8 sort as the code page reads
// them. Returns false when stopped.
[[nodiscard]] bool FindModelFiles(const std::filesystem::path &dir, const CodePage &codePage, std::stop_token stop,
    const std::function<void(std::filesystem::path relative)> &found, const std::function<void(Problem)> &problem);
