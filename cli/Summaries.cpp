#include "Summaries.h"

#include "report/Messages.h"
#include "platform/Unicode.h"

#include <fmt/format.h>

namespace {

void printCounts(const JobReport &result)
{
    fmt::print("{} models read, {} texture names", result.modelCount, result.textureNameCount);
}

void printCopy(const JobReport &result)
{
    printCounts(result);
    fmt::print("; {} files copied, {} files already present, {} texture names missing, {} files failed\n",
        result.copiedFiles, result.presentFiles, result.missingNames, result.failedFiles);
}

void printDryRun(const JobReport &result)
{
    for (const PlannedFile &file : result.plan) {
        if (file.state == PlannedFile::State::ToCopy)
            fmt::print("copy {} {}\n", pathText(file.file.relative), file.file.size);
        else if (file.state == PlannedFile::State::Present)
            fmt::print("present {}\n", pathText(file.file.relative));
    }
    for (const std::u16string &name : result.missing)
        fmt::print("missing {}\n", toUtf8(name));
    printCounts(result);
    fmt::print("; {} files to copy ({} bytes), {} files already present, {} texture names missing, {} files failed\n",
        result.copiedFiles, result.bytesToCopy, result.presentFiles, result.missingNames, result.failedFiles);
}

void printUnused(const JobReport &result)
{
    std::uint64_t bytes = 0;
    for (const SizedFile &file : result.unused) {
        fmt::print("{} {}\n", pathText(file.relative), file.size);
        bytes += file.size;
    }
    fmt::print("{} unused files, {} bytes\n", result.unused.size(), bytes);
}

} // namespace

void printSummary(const clltr &job, const JobReport &report)
{
    switch (job.Kind) {
    case JobKind::List:
        printCounts(report);
        fmt::print(", written to {}\n", pathText(job.Work.listFile()));
        return;
    case JobKind::Copy:
        printCopy(report);
        return;
    case JobKind::DryRun:
        printDryRun(report);
        return;
    case JobKind::Unused:
        printUnused(report);
        return;
    }
}
