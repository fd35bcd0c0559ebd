#pragma once

#include "InputFile.h"
#include "SystemError.h"

#include <filesystem>
#include <optional>
#include <stop_token>

enum class CopyOutcome { Copied, AlreadyPresent, DiffersFromSource, Failed, Stopped };

// What a file already at a copy's target is to its source.
enum class TargetState { Absent, Present, DiffersFromSource };

// A target is already present when it has its source's size. At another size
// it differs from its source (a copy cut short elsewhere, another file of
// that name) and is never taken for it; sizes only, as reading both would
// cost what the copy costs.
[[nodiscard]] TargetState targetState(const std::filesystem::path &source, const std::filesystem::path &target);

// What a copy comes to on a target already there; nullopt when it is absent.
inline std::optional<CopyOutcome> outcomeOnExisting(TargetState state)
{
    if (state == TargetState::Absent)
        return std::nullopt;
    return state == TargetState::Present ? CopyOutcome::AlreadyPresent : CopyOutcome::DiffersFromSource;
}

// Copies the regular file source to target unless target exists (see
// targetState for what it then is); never
// replaces a file, never waits on a special file. The bytes go to a temporary file beside the target first, which is
// then moved into place, so an interrupted copy never leaves a partial
// target. Folders on the way are created. The bytes go in pieces of a few
// MiB, stop looked at between them: a stopped copy leaves nothing.
[[nodiscard]] CopyOutcome copyNewFile(
    const std::filesystem::path &source, const std::filesystem::path &target, std::stop_token stop, SystemError &error);
