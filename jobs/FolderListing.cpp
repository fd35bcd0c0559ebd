#include "FolderListing.h"

#include <QDir>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// NTFS compares names through a per-code-unit upper-case table.
QString ntfsKey(const QString &name)
{
    QString key = name;
    for (QChar &c : key)
        c = c.toUpper();
    return key;
}

} // namespace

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
        else if (entry.isFile() && entry.fileName().endsWith(QLatin1String(".ogf"), Qt::CaseInsensitive))
            listing.modelFiles.append(entry.fileName());
    }
    sortAsNtfs(listing.modelFiles);
    sortAsNtfs(listing.subfolders);
    return listing;
}
