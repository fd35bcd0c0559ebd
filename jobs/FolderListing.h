#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The visible entries of one folder, each list in the order NTFS lists names:
// by their upper-case UTF-16 code units, ties broken by the exact names.
// Names beginning with "." are hidden; FIFOs, devices, sockets and dangling
// links are left out.
struct FolderListing {
    QStringList files;      // regular files (or links to them)
    QStringList subfolders; // folders (or links to them)
};

// Visits root and every folder below it once, each before its subfolders,
// subfolders depth-first in listing order. Links are followed, but a folder
// already visited (through another link) is not entered again; a folder that
// cannot be read is passed over.
void walkFolders(const QString &root, const std::function<void(const QString &folder, const FolderListing &)> &visit);

// The key under which NTFS compares a name: its code units in upper case.
QString ntfsKey(QStringView name);
