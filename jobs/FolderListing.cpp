#include "FolderListing.h"

#include "Paths.h"

#include <QDir>
#include <QSet>
#include <algorithm>
#include <utility>
#include <vector>

QString ntfsKey(QStringView name)
{
    QString key = name.toString();
    for (QChar &c : key)
        c = c.toUpper();
    return key;
}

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

FolderListing listFolder(const QString &dir)
{
    // Without QDir::Hidden and QDir::System, dot names, FIFOs, devices,
    // sockets and dangling links are left out.
    const QFileInfoList entries = QDir(dir).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    FolderListing listing;
    for (const QFileInfo &entry : entries) {
        if (entry.isDir())
            listing.subfolders.append(entry.fileName());
        else if (entry.isFile())
            listing.files.append(entry.fileName());
    }
    sortAsNtfs(listing.files);
    sortAsNtfs(listing.subfolders);
    return listing;
}

void walkFolders(const QString &root, const std::function<void(const QString &, const FolderListing &)> &visit)
{
    QSet<QString> visited;
    // An explicit stack instead of recursion: a very deep tree cannot overflow it.
    std::vector<QString> pending{root};
    while (!pending.empty()) {
        const QString folder = std::move(pending.back());
        pending.pop_back();
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (canonical.isEmpty() || visited.contains(canonical))
            continue;
        visited.insert(canonical);
        const FolderListing listing = listFolder(folder);
        visit(folder, listing);
        for (auto sub = listing.subfolders.crbegin(); sub != listing.subfolders.crend(); ++sub)
            pending.push_back(joinPath(folder, *sub));
    }
}
