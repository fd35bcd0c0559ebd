#pragma once

#include <QStringList>

// A sequence file's lines in canonical form: blanks and tabs trimmed from the
// ends of each line, empty lines dropped, the distinct lines sorted by the
// user's collation ignoring letter case; of lines that compare equal the first
// in the file is kept. The first line of the result is the one a sequence's
// reader skips (usually the frame rate).
QStringList NormalizeSequenceFile(const QStringList &lines);
