#pragma once

#include "InputFile.h"
#include "SystemError.h"

#include <filesystem>
#include <optional>
#include <stop_token>

enum class CopyOutcome { Copied, Updated, AlreadyPresent, Failed, Stopped };

// Copies the regular file source to target unless target exists; never
// replaces a file, never waits on a special file. The copy takes the
// source's modification time, so that a later look (targetDiffers) finds
// the two the same. The bytes go to a temporary file beside the target first, which is
// then moved into place, so an interrupted copy never leaves a partial
// target. Folders on the way are created. The bytes go in pieces of a few
// MiB, stop looked at between them: a stopped copy leaves nothing.
[[nodiscard]] CopyOutcome copyNewFile(
    const std::filesystem::path &source, const std::filesystem::path &target, std::stop_token stop, SystemError &error);

// Whether target, a regular file, differs from source in size or
// modification time: a target that is anything else (a folder, a link) never
// differs, it is not the copy's to replace. Nullopt with error set when
// either cannot be looked at.
[[nodiscard]] std::optional<bool> targetDiffers(
    const std::filesystem::path &source, const std::filesystem::path &target, SystemError &error);

// Replaces target with a copy of source when it differs from it (see
// targetDiffers): Updated; AlreadyPresent when it does not. The copy goes
// through a temporary file as copyNewFile's does, then takes target's place
// in one step. A read-only target is left alone and fails.
[[nodiscard]] CopyOutcome replaceDifferingFile(
    const std::filesystem::path &source, const std::filesystem::path &target, std::stop_token stop, SystemError &error);
