#include "FolderListing.h"

#include "Paths.h"

#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <utility>
#include <vector>

QString ntfsKey(QStringView name)
{
    QString key = name.toString();
    for (QChar &c : key)
        c = c.toUpper();
    return key;
}

namespace {

// Sorts names in the order NTFS lists them.
void sortAsNtfs(QStringList &names)
{
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(names.size());
    for (QString &name : names)
        keyed.emplace_back(ntfsKey(name), std::move(name));
    std::sort(keyed.begin(), keyed.end());
    names.clear();
    for (auto &entry : keyed)
        names.append(std::move(entry.second));
}

// A folder's identity, the same whichever link led to it.
using FolderId = std::pair<dev_t, ino_t>;

// Lists dir and tells its identity; nullopt when it cannot be opened.
std::optional<std::pair<FolderId, FolderListing>> readFolder(const QString &dir)
{
    DIR *handle = ::opendir(QFile::encodeName(dir).constData());
    if (!handle)
        return std::nullopt;
    struct stat info;
    if (::fstat(::dirfd(handle), &info) != 0) {
        ::closedir(handle);
        return std::nullopt;
    }
    const FolderId id{info.st_dev, info.st_ino};
    FolderListing listing;
    while (const dirent *entry = ::readdir(handle)) {
        if (entry->d_name[0] == '.') // hidden, and "." and ".."
            continue;
        unsigned char type = entry->d_type;
        // Only links and file systems that do not tell the type cost a stat.
        if (type == DT_LNK || type == DT_UNKNOWN)
            type = ::fstatat(::dirfd(handle), entry->d_name, &info, 0) != 0 ? DT_UNKNOWN
                   : S_ISREG(info.st_mode)                                 ? DT_REG
                   : S_ISDIR(info.st_mode)                                 ? DT_DIR
                                                                           : DT_UNKNOWN;
        if (type == DT_REG)
            listing.files.append(QFile::decodeName(entry->d_name));
        else if (type == DT_DIR)
            listing.subfolders.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(handle);
    sortAsNtfs(listing.files);
    sortAsNtfs(listing.subfolders);
    return std::make_pair(id, std::move(listing));
}

} // namespace

void walkFolders(const QString &root, const std::function<void(const QString &, const FolderListing &)> &visit)
{
    std::set<FolderId> visited;
    // An explicit stack instead of recursion: a very deep tree cannot overflow it.
    std::vector<QString> pending{root};
    while (!pending.empty()) {
        const QString folder = std::move(pending.back());
        pending.pop_back();
        const auto read = readFolder(folder);
        if (!read || !visited.insert(read->first).second)
            continue;
        const FolderListing &listing = read->second;
        visit(folder, listing);
        for (auto sub = listing.subfolders.crbegin(); sub != listing.subfolders.crend(); ++sub)
            pending.push_back(joinPath(folder, *sub));
    }
}
