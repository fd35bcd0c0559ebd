#pragma once

#include "clltr.h"
#include "platform/FileCopy.h"
#include "report/CopyPart.h"

#include <filesystem>
#include <vector>

// A dry run's sink: notes for each file whether the copy would copy it
// (with its size), replace it (differing, when differing targets are
// replaced), find it present in the target or differing from its source
// there (when they are kept), fail to read it, or be blocked writing it (a
// file or a link where a folder must go, a folder it may not write into).
class CopyPlan {
public:
    CopyPlan(std::filesystem::path sourceDir, std::filesystem::path targetDir, DifferingTargets differing);

    void add(const std::filesystem::path &relative);
    // The files noted, by path.
    std::vector<PlannedFile> files() const;
    // The files that could not be read or written, as the copy would report
    // them: by the path each names.
    std::vector<Problem> failures() const;

private:
    void fails(const std::filesystem::path &relative, const CopyFailure &failure);

    const std::filesystem::path m_sourceDir;
    const std::filesystem::path m_targetDir;
    const DifferingTargets m_differing;
    std::vector<PlannedFile> m_files;
    std::vector<Problem> m_failures;
};
