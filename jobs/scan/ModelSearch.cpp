#include "scan/ModelSearch.h"

#include "scan/FolderWalk.h"

#include <algorithm>

namespace {

// True for a name ending in ".ogf" in any letter case.
bool isModelFileName(const std::filesystem::path &name)
{
    const auto &native = name.native();
    constexpr std::string_view kExtension = ".ogf";
    if (native.size() < kExtension.size())
        return false;
    return std::equal(kExtension.begin(), kExtension.end(), native.end() - kExtension.size(),
        [](char wanted, auto actual) { return actual == wanted || actual == (wanted & ~0x20); });
}

} // namespace

bool FindModelFiles(const std::filesystem::path &dir, const CodePage &codePage, std::stop_token stop,
    const std::function<void(std::filesystem::path)> &found, const std::function<void(Problem)> &problem)
{
    // Models are only read: a link may lead anywhere.
    return walkFolders(
        dir, LinksFollowed::Anywhere, codePage, stop,
        [&found](const std::filesystem::path &relative, const FolderListing &listing) {
            for (const std::filesystem::path &name : listing.files)
                if (isModelFileName(name))
                    found(relative / name);
        },
        problem);
}
