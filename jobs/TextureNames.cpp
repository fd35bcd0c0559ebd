#include "TextureNames.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
const QRegularExpression kSeparators(QStringLiteral("[\\\\/]"));
}

std::optional<QString> textureRelativePath(QStringView name)
{
    QStringList parts;
    for (QStringView part : name.split(kSeparators, Qt::SkipEmptyParts)) {
        if (part == u".." || part.contains(u':'))
            return std::nullopt;
        if (part != u".")
            parts.append(part.toString());
    }
    return parts.join(QLatin1Char('/'));
}

QString frameTextureName(QStringView line)
{
    const bool hasExtension = line.size() >= 4 && line[line.size() - 4] == u'.';
    return (hasExtension ? line.chopped(4) : line).toString();
}

QString textureFolder(QStringView name)
{
    const qsizetype cut = std::max(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'));
    return cut < 0 ? QString() : name.first(cut).toString();
}

bool namesAFolder(QStringView name)
{
    return name.contains(u'\\') || name.contains(u'/');
}
