#include "copy/CopyDecision.h"

namespace {

CopyStep stepFor(const TargetFacts &target, const FileStamp &source, DifferingTargets differing)
{
    const bool sizeDiffers = target.stamp.size != source.size;
    if (differing == DifferingTargets::Keep)
        return sizeDiffers ? CopyStep::KeepDiffering : CopyStep::KeepPresent;
    return sizeDiffers || target.stamp.modified != source.modified ? CopyStep::Replace : CopyStep::KeepPresent;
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
