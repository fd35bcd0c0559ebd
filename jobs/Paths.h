#pragma once

#include <QString>

// Joins a folder and a name with one "/" (a root folder already ends with one).
QString joinPath(const QString &dir, const QString &name);

// The part of path below root (path must lie below it), "/" separated.
QString relativeTo(const QString &root, const QString &path);
