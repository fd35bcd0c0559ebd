#pragma once

#include "text/CodePage.h"
#include "report/Problems.h"
#include "platform/Folders.h"

#include <filesystem>
#include <functional>
#include <stop_token>
#include <vector>

// The visible entries of one folder, each list in the order NTFS lists
// names (names that are not UTF-8 read in the code page).
struct FolderListing {
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> subfolders;
};

// Which links a walk follows. A folder unpacked from someone else's archive
// can hold a link to any file of the user's: where what is found is copied
// on, only links that stay inside the folder are followed.
enum class LinksFollowed { Anywhere, WithinRoot };

// Visits root and every folder below it once, each before its subfolders,
// subfolders depth-first in listing order; relative is the folder's path
// below root. Links are followed as links says (one not followed goes to
// problem, naming where it leads), but a folder already visited is not
// entered again, save at its own path (no link on the way) when a link
// reached it first: each folder below root is visited at its own path. A
// folder that cannot be listed (or opened) goes to problem and the walk goes
// on. Depth is not limited by the platform's path length. Returns false when
// stopped.
[[nodiscard]] bool walkFolders(const std::filesystem::path &root, LinksFollowed links, const CodePage &codePage,
    std::stop_token stop,
    const std::function<void(const std::filesystem::path &relative, const FolderListing &)> &visit,
    const std::function<void(Problem)> &problem);
