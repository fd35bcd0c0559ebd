#pragma once

#include "text/CodePage.h"
#include "report/Problems.h"
#include "text/NameTable.h"
#include "text/TextFileWriter.h"

#include <string>
#include <vector>

enum class ReportWriting { Write, CountOnly };

// The report of missing textures, written as models with missing names come
// and put in place only when there was any; or, in a dry run, only counted.
class MissingReport {
public:
    MissingReport(const std::filesystem::path &path, const CodePage &codePage, ReportWriting writing);

    // Adds one model's missing names under its number.
    [[nodiscard]] JobError add(std::u16string_view model, const std::vector<std::u16string> &missing);
    bool hasModels() const { return m_models > 0; }
    std::size_t distinctNameCount() const { return m_distinct.size(); }
    // The distinct names found nowhere, first seen first; none are left here.
    NameList takeDistinctNames() { return m_distinct.takeNames(); }
    [[nodiscard]] JobError commit();

private:
    TextFileWriter m_file;
    const ReportWriting m_writing;
    int m_models = 0;
    NameTable m_distinct;
};
