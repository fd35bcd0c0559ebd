/*
 * Joins "/" paths, and strips a root by the length joinPath gives it with its slash.
 */
#include "Paths.h"

QString joinPath(const QString &dir, const QString &name)
{
    return dir.endsWith(QLatin1Char('/')) ? dir + name : dir + QLatin1Char('/') + name;
}

QString relativeTo(const QString &root, const QString &path)
{
    return path.mid(joinPath(root, QString()).size());
}
