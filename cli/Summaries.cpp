/*
 * Turns a job's report into plain lines on standard output, choosing by the job's kind which parts
 * of the report are told file by file before the counts.
 */
#include "Summaries.h"

#include "platform/Unicode.h"
#include "report/Wording.h"

#include <fmt/format.h>

namespace {

void printPlan(const JobReport &report)
{
    // A planned file in neither of these two states gets no line; missing names come from a list
    // of their own, printed after the plan.
    for (const PlannedFile &file : report.plan) {
        if (file.state == PlannedFile::State::ToCopy)
            fmt::print("copy {} {}\n", pathText(file.file.relative), file.file.size);
        else if (file.state == PlannedFile::State::Present)
            fmt::print("present {}\n", pathText(file.file.relative));
    }
    for (const std::u16string &name : report.missing)
        fmt::print("missing {}\n", toUtf8(name));
}

void printUnused(const JobReport &report)
{
    for (const SizedFile &file : report.unused)
        fmt::print("{} {}\n", pathText(file.relative), file.size);
}

} // namespace

void printSummary(const clltr &job, const JobReport &report)
{
    if (job.Kind == JobKind::DryRun)
        printPlan(report);
    if (job.Kind == JobKind::Unused)
        printUnused(report);
    const std::string counts = Wording().counts(job.Kind, report);
    // Only a list job adds the path of the file it wrote.
    if (job.Kind == JobKind::List)
        fmt::print("{}, written to {}\n", counts, pathText(job.Work.listFile()));
    else
        fmt::print("{}\n", counts);
}
