/*
 * Foretells a copy's outcome file by file. Each file passes decideCopy, a trial opening of its
 * source and foreseeWriting in turn, and the first to object or to keep the target settles its
 * state. States and problems gather in two lists, handed out as sorted copies. No lock guards
 * them, so calls must not overlap.
 */
#include "copy/CopyPlan.h"

#include "copy/CopyDecision.h"
#include "platform/InputFile.h"

#include <algorithm>

CopyPlan::CopyPlan(std::filesystem::path sourceDir, std::filesystem::path targetDir, DifferingTargets differing)
    : m_sourceDir(std::move(sourceDir))
    , m_targetDir(std::move(targetDir))
    , m_differing(differing)
{
}

void CopyPlan::add(const std::filesystem::path &relative)
{
    // The same decision the copy makes, then what the copy would meet writing.
    const TargetPlace target{m_targetDir, relative};
    CopyFailure failure;
    const std::optional<CopyStep> step = decideCopy(m_sourceDir / relative, target, m_differing, failure);
    if (!step)
        return fails(relative, failure);
    // Kept files are noted with size 0, as no bytes would be copied.
    if (*step == CopyStep::KeepPresent)
        return m_files.push_back({{relative, 0}, PlannedFile::State::Present});
    if (*step == CopyStep::KeepDiffering)
        return m_files.push_back({{relative, 0}, PlannedFile::State::DiffersFromSource});
    SystemError error;
    // decideCopy looks at the source only when a file stands at the target, so for a new file this
    // is the first test that it can be read.
    const std::optional<InputFile> source = InputFile::open(m_sourceDir / relative, error);
    if (!source)
        return fails(relative, {CopySide::Source, m_sourceDir / relative, error});
    if (std::optional<CopyFailure> blocked = foreseeWriting(target))
        return fails(relative, *blocked);
    const bool replaces = *step == CopyStep::Replace;
    m_files.push_back(
        {{relative, source->size()}, replaces ? PlannedFile::State::ToUpdate : PlannedFile::State::ToCopy});
}

void CopyPlan::fails(const std::filesystem::path &relative, const CopyFailure &failure)
{
    // The state goes under the relative path, the problem under the path that failed.
    const bool blocked = failure.side == CopySide::Target;
    m_files.push_back({{relative, 0}, blocked ? PlannedFile::State::Blocked : PlannedFile::State::Unreadable});
    m_failures.push_back(copyProblem(failure));
}

std::vector<Problem> CopyPlan::failures() const
{
    // Sorting a copy leaves m_failures in the order of adding.
    std::vector<Problem> failures = m_failures;
    std::sort(failures.begin(), failures.end(), [](const Problem &a, const Problem &b) { return a.path < b.path; });
    return failures;
}

std::vector<PlannedFile> CopyPlan::files() const
{
    std::vector<PlannedFile> files = m_files;
    sortByPath(files);
    return files;
}
