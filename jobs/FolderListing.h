#pragma once

#include <QStringList>

// The visible entries of one folder that the model search cares about, each
// list in the order NTFS lists names: by their upper-case UTF-16 code units,
// ties broken by the exact names.
struct FolderListing {
    QStringList modelFiles; // names of regular files (or links to them) ending in ".ogf"
    QStringList subfolders; // names of folders (or links to them)
};

FolderListing listFolder(const QString &dir);

// Sorts names in the order NTFS lists them.
void sortAsNtfs(QStringList &names);
