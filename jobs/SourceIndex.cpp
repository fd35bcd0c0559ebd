/*
 * Indexes the files below a folder once, under a key that ignores letter case, and answers lookups
 * from memory.
 */
#include "SourceIndex.h"

#include "FolderListing.h"
#include "Paths.h"

SourceIndex::SourceIndex(const QString &root)
{
    walkFolders(root, [this, &root](const QString &folder, const FolderListing &listing) {
        for (const QString &name : listing.files) {
            const QString relative = relativeTo(root, joinPath(folder, name));
            m_byKey[ntfsKey(relative)].append(relative);
        }
    });
}

QString SourceIndex::find(const QString &relativePath) const
{
    const auto spellings = m_byKey.constFind(ntfsKey(relativePath));
    if (spellings == m_byKey.cend())
        return {};
    // Several files may share a key; without an exact match the first one the walk met is
    // returned.
    return spellings->contains(relativePath) ? relativePath : spellings->first();
}
