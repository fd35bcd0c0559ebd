#include "SourceIndex.h"

#include "FolderListing.h"
#include "Paths.h"

SourceIndex::SourceIndex(const QString &root)
{
    const qsizetype prefix = joinPath(root, QString()).size();
    walkFolders(root, [this, prefix](const QString &folder, const FolderListing &listing) {
        const QString relativeFolder = joinPath(folder, QString()).mid(prefix);
        for (const QString &name : listing.files) {
            const QString relative = relativeFolder + name;
            m_byKey[ntfsKey(relative)].append(relative);
        }
    });
}

QString SourceIndex::find(const QString &relativePath) const
{
    const auto spellings = m_byKey.constFind(ntfsKey(relativePath));
    if (spellings == m_byKey.cend())
        return {};
    return spellings->contains(relativePath) ? relativePath : spellings->first();
}
