#pragma once

#include "SystemError.h"

#include <cstdint>
#include <filesystem>
#include <optional>

enum class FileKind { Missing, Folder, RegularFile, Other };

// What a path names, links followed, and a regular file's size.
struct FileFacts {
    FileKind kind = FileKind::Missing;
    std::uint64_t size = 0; // RegularFile only
};

// What path names, whatever its length; nullopt (error set) when it cannot
// be looked at. A path that is not there is a fact, Missing, not an error.
[[nodiscard]] std::optional<FileFacts> lookAt(const std::filesystem::path &path, SystemError &error);

// Whether a and b are names of one and the same file or folder.
[[nodiscard]] bool sameFile(const std::filesystem::path &a, const std::filesystem::path &b);
