#include "Summaries.h"

#include "Messages.h"
#include "platform/Unicode.h"

#include <fmt/format.h>

namespace {

void printCounts(const JobResult &result)
{
    fmt::print("{} models read, {} texture names", result.modelCount, result.textureNameCount);
}

void printCopy(const JobResult &result)
{
    printCounts(result);
    fmt::print("; {} files copied, {} files already present, {} texture names missing, {} files failed\n",
        result.copiedFiles, result.presentFiles, result.missingNames, result.failedFiles);
}

void printDryRun(const JobResult &result)
{
    for (const PlannedFile &file : result.details.plan) {
        if (file.state == PlannedFile::State::ToCopy)
            fmt::print("copy {} {}\n", pathText(file.file.relative), file.file.size);
        else if (file.state == PlannedFile::State::Present)
            fmt::print("present {}\n", pathText(file.file.relative));
    }
    for (const std::u16string &name : result.details.missing)
        fmt::print("missing {}\n", toUtf8(name));
    printCounts(result);
    fmt::print("; {} files to copy ({} bytes), {} files already present, {} texture names missing, {} files failed\n",
        result.copiedFiles, result.bytesToCopy, result.presentFiles, result.missingNames, result.failedFiles);
}

void printUnused(const JobResult &result)
{
    std::uint64_t bytes = 0;
    for (const SizedFile &file : result.details.unused) {
        fmt::print("{} {}\n", pathText(file.relative), file.size);
        bytes += file.size;
    }
    fmt::print("{} unused files, {} bytes\n", result.details.unused.size(), bytes);
}

} // namespace

void printSummary(ReportedCommand command, const JobResult &result)
{
    switch (command) {
    case ReportedCommand::List:
        printCounts(result);
        fmt::print(", written to {}\n", pathText(result.outputFile));
        return;
    case ReportedCommand::Copy:
        printCopy(result);
        return;
    case ReportedCommand::DryRun:
        printDryRun(result);
        return;
    case ReportedCommand::Unused:
        printUnused(result);
        return;
    }
}
