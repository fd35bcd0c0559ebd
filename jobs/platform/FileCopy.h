#pragma once

#include "InputFile.h"
#include "SystemError.h"

#include <filesystem>
#include <stop_token>

enum class CopyOutcome { Copied, AlreadyPresent, Failed, Stopped };

// Copies the regular file source to target unless target exists; never
// replaces a file, never waits on a special file. The bytes go to a temporary file beside the target first, which is
// then moved into place, so an interrupted copy never leaves a partial
// target. Folders on the way are created. The bytes go in pieces of a few
// MiB, stop looked at between them: a stopped copy leaves nothing.
[[nodiscard]] CopyOutcome copyNewFile(
    const std::filesystem::path &source, const std::filesystem::path &target, std::stop_token stop, SystemError &error);
