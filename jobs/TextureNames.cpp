/*
 * Takes apart texture names as models and sequence files write them, accepting both "\" and "/" as
 * separators. These functions work on text alone and never look at the disk.
 */
#include "TextureNames.h"

#include <algorithm>

std::optional<QString> textureRelativePath(QStringView name)
{
    QString path;
    path.reserve(name.size());
    while (!name.isEmpty()) {
        const auto separator = std::find_if(name.begin(), name.end(), [](QChar c) { return c == u'\\' || c == u'/'; });
        const QStringView part = name.first(separator - name.begin());
        // The last part has no separator after it, so the step is capped at what is left.
        name = name.sliced(std::min(part.size() + 1, name.size()));
        if (part == u".." || part.contains(u':'))
            return std::nullopt;
        if (part.isEmpty() || part == u".")
            continue;
        if (!path.isEmpty())
            path += u'/';
        path += part;
    }
    return path;
}

QString frameTextureName(QStringView line)
{
    const bool hasExtension = line.size() >= 4 && line[line.size() - 4] == u'.';
    return (hasExtension ? line.chopped(4) : line).toString();
}

QString textureFolder(QStringView name)
{
    // lastIndexOf gives -1 for a separator that is absent, so the larger value is the last
    // separator of either sort.
    const qsizetype cut = std::max(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'));
    return cut < 0 ? QString() : name.first(cut).toString();
}

bool namesAFolder(QStringView name)
{
    return name.contains(u'\\') || name.contains(u'/');
}
