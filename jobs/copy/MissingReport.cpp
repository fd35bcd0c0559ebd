/*
 * Numbers each model with missing names and lists them below it, while gathering the distinct
 * names in both modes.
 */
#include "copy/MissingReport.h"

#include "text/NameText.h"

namespace {
const std::vector<std::u16string> kReportHeader{u"Не найдены текстуры--", std::u16string(21, u'-')};
}

MissingReport::MissingReport(const std::filesystem::path &path, const CodePage &codePage, ReportWriting writing)
    : m_file(path, codePage)
    , m_writing(writing)
{
}

JobError MissingReport::add(std::u16string_view model, const std::vector<std::u16string> &missing)
{
    for (const std::u16string &name : missing)
        m_distinct.insert(name);
    const bool first = m_models++ == 0;
    // The counts are already taken here, so a dry run gets the same ones without touching the
    // file.
    if (m_writing == ReportWriting::CountOnly)
        return {};
    // Opening waits for the first model, so a job missing nothing never opens the report.
    if (first) {
        if (JobError error = m_file.open())
            return error;
        m_file.writeLines(kReportHeader);
    }
    m_file.writeLine({});
    m_file.writeLine(numbered(std::size_t(m_models), model));
    for (std::size_t j = 0; j < missing.size(); ++j)
        m_file.writeLine(u'\t' + numbered(j + 1, missing[j]));
    return {};
}

JobError MissingReport::commit()
{
    if (m_writing == ReportWriting::CountOnly || m_models == 0)
        return {};
    return m_file.commit();
}
