/*
 * Walks a folder tree and deletes the regular files whose names mark them as unfinished copies,
 * checking for a stop before each entry.
 */
#include "UnfinishedCopies.h"

#include "platform/FileCopy.h"

void removeUnfinishedCopies(const std::filesystem::path &folder, std::stop_token stop)
{
    namespace fs = std::filesystem;
    std::error_code error; // a temporary that stays is harmless: it is cleaned next time
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end && !stop.stop_requested(); it.increment(error)) {
        if (isUnfinishedCopyName(it->path().filename()) && it->is_regular_file(error))
            fs::remove(it->path(), error);
        // Drops a failure over one file, which must not end the walk.
        error.clear();
    }
}
