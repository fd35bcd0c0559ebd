#include "copy/CopyPlan.h"

#include "platform/FileCopy.h"
#include "platform/InputFile.h"

#include <algorithm>

CopyPlan::CopyPlan(std::filesystem::path sourceDir, std::filesystem::path targetDir)
    : m_sourceDir(std::move(sourceDir))
    , m_targetDir(std::move(targetDir))
{
}

void CopyPlan::add(const std::filesystem::path &relative)
{
    // The same tests, in the same order, as the copy itself makes.
    switch (targetState(m_sourceDir / relative, m_targetDir / relative)) {
    case TargetState::Present:
        m_files.push_back({{relative, 0}, PlannedFile::State::Present});
        return;
    case TargetState::DiffersFromSource:
        m_files.push_back({{relative, 0}, PlannedFile::State::DiffersFromSource});
        return;
    case TargetState::Absent:
        break;
    }
    SystemError openError;
    const std::optional<InputFile> source = InputFile::open(m_sourceDir / relative, openError);
    m_files.push_back({{relative, source ? source->size() : 0},
        source ? PlannedFile::State::ToCopy : PlannedFile::State::Unreadable});
    if (!source)
        m_failures.push_back({Problem::Kind::FailedCopy, m_sourceDir / relative, openError.reason});
}

std::vector<PlannedFile> CopyPlan::files() const
{
    std::vector<PlannedFile> files = m_files;
    std::sort(
        files.begin(), files.end(), [](const auto &a, const auto &b) { return a.file.relative < b.file.relative; });
    return files;
}
