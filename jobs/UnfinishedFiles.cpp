/*
 * Deletes regular files with temporary names from a folder, or from its whole tree, until done or
 * stopped.
 */
#include "UnfinishedFiles.h"

#include "platform/TemporaryName.h"

void removeUnfinishedFiles(const std::filesystem::path &folder, Reach reach, std::stop_token stop)
{
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end && !stop.stop_requested(); it.increment(error)) {
        // Asked for again at each entry, because moving on resets it; it must come before the
        // increment that would enter a folder.
        if (reach == Reach::FolderOnly)
            it.disable_recursion_pending();
        if (isTemporaryName(it->path().filename()) && it->is_regular_file(error))
            fs::remove(it->path(), error);
        error.clear();
    }
}
