#include "copy/CopyDecision.h"

#include <chrono>

namespace {

// File systems keep times coarser than their sources' may (FAT and exFAT to
// 2 s, ext4 with small inodes to 1 s, network shares to what their server
// keeps): a copy's time is its source's cut to that. Times this close are
// the same, as rsync's modify window takes them, or every update would
// replace those copies again.
constexpr std::chrono::seconds kSameTimeWindow{2};

bool timesDiffer(FileTime a, FileTime b)
{
    return (a > b ? a - b : b - a) > kSameTimeWindow;
}

CopyStep stepFor(const TargetFacts &target, const FileStamp &source, DifferingTargets differing)
{
    const bool sizeDiffers = target.stamp.size != source.size;
    if (differing == DifferingTargets::Keep)
        return sizeDiffers ? CopyStep::KeepDiffering : CopyStep::KeepPresent;
    return sizeDiffers || timesDiffer(target.stamp.modified, source.modified) ? CopyStep::Replace
                                                                              : CopyStep::KeepPresent;
}

} // namespace

std::optional<CopyStep> decideCopy(
    const std::filesystem::path &source, const TargetPlace &target, DifferingTargets differing, CopyFailure &failure)
{
    const std::optional<TargetFacts> facts = lookAtTarget(target, failure);
    if (!facts)
        return std::nullopt;
    if (facts->kind == TargetFacts::Kind::Absent)
        return CopyStep::Write;
    if (facts->kind == TargetFacts::Kind::Other)
        return CopyStep::KeepPresent;
    const std::optional<FileStamp> stamp = stampOf(source, failure);
    if (!stamp)
        return std::nullopt;
    const CopyStep step = stepFor(*facts, *stamp, differing);
    if (step == CopyStep::Replace && facts->readOnly) {
        failure = {CopySide::Target, target.path(), SystemError::accessDenied()};
        return std::nullopt;
    }
    return step;
}

Problem copyProblem(const CopyFailure &failure)
{
    const Problem::Kind kind
        = failure.side == CopySide::Source ? Problem::Kind::FailedCopy : Problem::Kind::BlockedTarget;
    return {kind, failure.path, failure.error.reason};
}
