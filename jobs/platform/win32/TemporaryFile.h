#pragma once

#include "platform/SystemError.h"
#include "Handle.h"

#include <filesystem>
#include <optional>
#include <string_view>

// A new file, open for writing, beside target (in its folder), named as
// temporaryBeside names it.
struct TemporaryFile {
    UniqueHandle handle;
    std::filesystem::path path;
};

// Creates it. target is a long path (see longPath).
[[nodiscard]] std::optional<TemporaryFile> createTemporaryBeside(
    const std::filesystem::path &target, SystemError &error);

// Writes all of bytes to file; a short write is an error.
[[nodiscard]] bool writeAll(HANDLE file, std::string_view bytes, SystemError &error);
