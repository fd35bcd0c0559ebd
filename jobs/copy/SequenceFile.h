#pragma once

#include <string>
#include <vector>

// A sequence file's lines in canonical form: blanks and tabs trimmed from the
// ends of each line, empty lines dropped, the distinct lines sorted by the
// user's collation ignoring letter case; of lines that compare equal the first
// in the file is kept. The first line of the result is the one a sequence's
// reader skips (usually the frame rate).
std::vector<std::u16string> NormalizeSequenceFile(const std::vector<std::u16string> &lines);
