#include "copy/CopyPlan.h"

#include "platform/FileCopy.h"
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
    // The same tests, in the same order, as the copy itself makes.
    const TargetState state = targetState(m_sourceDir / relative, m_targetDir / relative);
    const bool present = state != TargetState::Absent;
    SystemError failure;
    if (present && m_differing == DifferingTargets::Keep) {
        const bool same = state == TargetState::Present;
        return m_files.push_back(
            {{relative, 0}, same ? PlannedFile::State::Present : PlannedFile::State::DiffersFromSource});
    }
    if (present) {
        const std::optional<bool> differs = targetDiffers(m_sourceDir / relative, m_targetDir / relative, failure);
        if (!differs)
            return fails(relative, failure);
        if (!*differs)
            return m_files.push_back({{relative, 0}, PlannedFile::State::Present});
    }
    const std::optional<InputFile> source = InputFile::open(m_sourceDir / relative, failure);
    if (!source)
        return fails(relative, failure);
    m_files.push_back(
        {{relative, source->size()}, present ? PlannedFile::State::ToUpdate : PlannedFile::State::ToCopy});
}

void CopyPlan::fails(const std::filesystem::path &relative, const SystemError &failure)
{
    m_files.push_back({{relative, 0}, PlannedFile::State::Unreadable});
    m_failures.push_back({Problem::Kind::FailedCopy, m_sourceDir / relative, failure.reason});
}

std::vector<PlannedFile> CopyPlan::files() const
{
    std::vector<PlannedFile> files = m_files;
    std::sort(
        files.begin(), files.end(), [](const auto &a, const auto &b) { return a.file.relative < b.file.relative; });
    return files;
}
