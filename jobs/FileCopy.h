#pragma once

#include <QString>

enum class CopyResult { Copied, AlreadyPresent, Failed };

// Copies source to target unless target exists; never replaces a file. The
// bytes go to a temporary file beside the target first, which is then moved
// into place, so an interrupted copy never leaves a partial target. Folders on
// the way are created. On failure, error names the files and says why.
CopyResult copyNewFile(const QString &source, const QString &target, QString *error);

// Removes the temporary files that a copy killed part way left below folder.
void removeUnfinishedCopies(const QString &folder);
