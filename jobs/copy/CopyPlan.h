#pragma once

#include "report/JobReport.h"

#include <filesystem>
#include <vector>

// A dry run's sink: notes for each file whether the copy would copy it
// (with its size), find it present in the target or differing from its
// source there, or fail to read it.
class CopyPlan {
public:
    CopyPlan(std::filesystem::path sourceDir, std::filesystem::path targetDir);

    void add(const std::filesystem::path &relative);
    // The files noted, by path.
    std::vector<PlannedFile> files() const;
    // The files that could not be read, as the copy would report them.
    const std::vector<Problem> &failures() const { return m_failures; }

private:
    const std::filesystem::path m_sourceDir;
    const std::filesystem::path m_targetDir;
    std::vector<PlannedFile> m_files;
    std::vector<Problem> m_failures;
};
