#pragma once

#include "text/CodePage.h"
#include "report/Problems.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The largest text file read (a list of original textures, a sequence).
constexpr std::uint64_t kMaxTextFileBytes = std::uint64_t(16) << 20;

// The lines of a text file's bytes. A byte-order mark selects UTF-8 or
// UTF-16 (little- or big-endian); otherwise the bytes are in the code page.
// Lines end at CR LF, CR or LF; a break at the very end adds no empty line; a
// zero character ends the text; malformed UTF-8 after its mark reads as empty
// (readTextFile refuses such a file: see firstLineNotUtf8).
std::vector<std::u16string> textLines(std::string_view bytes, const CodePage &codePage);

// When the bytes start with the UTF-8 byte-order mark but are not UTF-8, the
// first line (counted from 1, lines broken as textLines breaks them) that is
// not; nothing otherwise.
std::optional<std::size_t> firstLineNotUtf8(std::string_view bytes);

struct TextFile {
    std::vector<std::u16string> lines;
    JobError error; // jobfault::CannotRead, NotUtf8 or FileTooLarge, naming the file

    // Why it could not be read, as a reason beside its name.
    std::string failure() const;
};

// The bytes of a regular file: read whole, or too large to be read, or
// (reason set) failing to be read.
struct FileBytes {
    enum class Read { Whole, TooLarge, Failed };
    Read read;
    std::string bytes;
    std::string reason; // the system's, when it failed
};

// Reads the regular file at path when it holds at most maxBytes; never waits on a special file.
FileBytes readFileBytes(const std::filesystem::path &path, std::uint64_t maxBytes);

// Reads a regular file of at most kMaxTextFileBytes; never waits on a special file.
TextFile readTextFile(const std::filesystem::path &path, const CodePage &codePage);
