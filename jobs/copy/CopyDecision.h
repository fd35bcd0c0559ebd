#pragma once

#include "clltr.h"
#include "platform/FileCopy.h"
#include "report/Problems.h"

#include <filesystem>
#include <optional>

// What a copy does about one file, from what stands at its target.
enum class CopyStep {
    Write, // nothing there: the file is copied
    Replace, // a file differing from its source, and differing files are replaced
    KeepPresent, // the source's own copy, or something that is not the copy's to replace
    KeepDiffering, // a file at another size than its source's, kept as it is
};

// Decides, for the copy and its dry run alike, from one look at the target
// (and at the source when a file is there). A target at its source's size is
// present, at another size it differs; with differing files replaced, a
// modification time more than 2 s from the source's also makes one to
// replace (closer ones are a coarser file system's rounding). Nullopt with failure
// set when either cannot be looked at, or a read-only file would be replaced:
// the user's mark is kept, as Windows keeps it.
[[nodiscard]] std::optional<CopyStep> decideCopy(
    const std::filesystem::path &source, const TargetPlace &target, DifferingTargets differing, CopyFailure &failure);

// The problem a failed copy is: the source could not be read, or the target
// could not be written (named, not the source, which is fine).
Problem copyProblem(const CopyFailure &failure);
