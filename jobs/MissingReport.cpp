/*
 * Collects the names missing from each model and, unless it only counts, writes them as numbered
 * blocks. The file is opened by the first add, and commit ends it after the last.
 */
#include "MissingReport.h"

#include "Ascii.h"

namespace {
const std::vector<std::u16string> kReportHeader{u"Не найдены текстуры--", std::u16string(21, u'-')};
}

MissingReport::MissingReport(const std::filesystem::path &path, const CodePage &codePage, ReportWriting writing)
    : m_file(path, codePage)
    , m_writing(writing)
{
}

JobError MissingReport::add(clltr &job, std::u16string_view model, const std::vector<std::u16string> &missing)
{
    // The set filters repeats, so m_distinct keeps each name once, in the order first met.
    for (const std::u16string &name : missing)
        if (m_seen.insert(name).second)
            m_distinct.push_back(name);
    const bool first = m_models++ == 0;
    if (m_writing == ReportWriting::CountOnly)
        return {};
    job.Missing = first ? kReportHeader : std::vector<std::u16string>{};
    if (first)
        if (JobError error = m_file.open())
            return error;
    job.Missing.push_back({});
    // A second model lacking a and b gives an empty line, "2: model", then "1: a" and "2: b", each
    // after a tab.
    job.Missing.push_back(numbered(std::size_t(m_models), model));
    for (std::size_t j = 0; j < missing.size(); ++j)
        job.Missing.push_back(u'\t' + numbered(j + 1, missing[j]));
    m_file.writeLines(job.Missing);
    return {};
}

JobError MissingReport::commit()
{
    // Without a model the file was never opened, so there is nothing to commit.
    if (m_writing == ReportWriting::CountOnly || m_models == 0)
        return {};
    return m_file.commit();
}
