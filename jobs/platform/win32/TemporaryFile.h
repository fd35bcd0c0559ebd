#pragma once

#include "platform/SystemError.h"
#include "Handle.h"

#include <filesystem>
#include <optional>
#include <string_view>

enum class MissingFolders { Fail, Create };

// A new file, open for writing, beside target (in its folder), named as
// temporaryBeside names it.
struct TemporaryFile {
    UniqueHandle handle;
    std::filesystem::path path;
};

// Creates it; with MissingFolders::Create target's folder and the folders
// above it too when they are missing. target is a long path (see longPath).
[[nodiscard]] std::optional<TemporaryFile> createTemporaryBeside(
    const std::filesystem::path &target, MissingFolders missing, SystemError &error);

// Creates folder and the folders above it that are missing.
[[nodiscard]] bool createFolders(const std::filesystem::path &folder, SystemError &error);

// Writes all of bytes to file; a short write is an error.
[[nodiscard]] bool writeAll(HANDLE file, std::string_view bytes, SystemError &error);

// True when something of that name is there, a dangling link included.
bool nameTaken(const std::filesystem::path &path);
