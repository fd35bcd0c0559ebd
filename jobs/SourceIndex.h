#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Every file below a textures folder, found by its relative path in any
// letter case: texture names come from Windows data, where "Act\Foo" and
// "act\foo.dds" are the same file. Built once per job.
class SourceIndex {
public:
    explicit SourceIndex(const QString &root);

    // The file's own relative path ("/" separators) for a relative path in any
    // letter case; the exact spelling wins over others that differ only in
    // case. Empty when there is no such file.
    QString find(const QString &relativePath) const;
    bool contains(const QString &relativePath) const { return !find(relativePath).isEmpty(); }

private:
    QHash<QString, QStringList> m_byKey; // NTFS key of the relative path -> spellings on disk
};
