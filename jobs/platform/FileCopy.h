#pragma once

#include "InputFile.h"
#include "SystemError.h"

#include <filesystem>
#include <optional>
#include <stop_token>

enum class CopyOutcome { Copied, Updated, AlreadyPresent, DiffersFromSource, Failed, Stopped };

// What a file already at a copy's target is to its source.
enum class TargetState { Absent, Present, DiffersFromSource };

// A target is already present when it has its source's size. At another size
// it differs from its source (a copy cut short elsewhere, another file of
// that name) and is never taken for it; sizes only, as reading both would
// cost what the copy costs, and a modification time alone does not make a
// file another one (copies made before copies kept their source's time).
[[nodiscard]] TargetState targetState(const std::filesystem::path &source, const std::filesystem::path &target);

// What a copy comes to on a target already there; nullopt when it is absent.
inline std::optional<CopyOutcome> outcomeOnExisting(TargetState state)
{
    if (state == TargetState::Absent)
        return std::nullopt;
    return state == TargetState::Present ? CopyOutcome::AlreadyPresent : CopyOutcome::DiffersFromSource;
}

// Copies the regular file source to target unless target exists (see
// targetState for what it then is); never replaces a file, never waits on a
// special file. The copy takes the source's modification time, so that a
// later look (targetDiffers) finds the two the same. The bytes go to a
// temporary file beside the target first, which is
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
