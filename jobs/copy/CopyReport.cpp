#include "copy/CopyReport.h"

#include "present/JsonReport.h"
#include "present/JsonReportWriter.h"

using json = nlohmann::ordered_json;

namespace {

const char *plannedStateName(PlannedFile::State state)
{
    switch (state) {
    case PlannedFile::State::ToCopy:
        return "copy";
    case PlannedFile::State::ToUpdate:
        return "update";
    case PlannedFile::State::Present:
        return "present";
    case PlannedFile::State::DiffersFromSource:
        return "differs";
    case PlannedFile::State::Unreadable:
        return "unreadable";
    case PlannedFile::State::Blocked:
        break;
    }
    return "blocked";
}

// The count of files differing from their source, told only when there are any.
std::string differingCount(const Wording &wording, const JobReport &report)
{
    if (report.differing.empty())
        return {};
    return wording.text("; %1 files differ from their source", {std::to_string(report.differing.size())});
}

json plannedJson(const PlannedFile &file, const CodePage &codePage)
{
    json entry = sizedFileJson(file.file, codePage);
    entry["state"] = plannedStateName(file.state);
    return entry;
}

// The files updated, after the other counts, when the job replaces differing files.
std::string updatedCount(const Wording &wording, const JobReport &report, const char *english)
{
    return report.updatedFiles ? wording.text(english, {std::to_string(*report.updatedFiles)}) : std::string();
}

} // namespace

std::string copyCounts(const Wording &wording, const JobReport &report)
{
    const auto number = [](auto value) { return std::to_string(value); };
    return wording.text("%1 models read, %2 texture names; %3 files copied, %4 files already present, %5 texture "
                        "names missing, %6 frames missing, %7 files failed",
               {number(report.modelCount), number(report.textureNameCount), number(report.copiedFiles),
                   number(report.presentFiles), number(report.missingNames), number(report.missingFrameNames),
                   number(report.failedFiles)})
        + updatedCount(wording, report, ", %1 files updated") + differingCount(wording, report)
        + wording.unreadableModels(report);
}

std::string dryRunCounts(const Wording &wording, const JobReport &report)
{
    const auto number = [](auto value) { return std::to_string(value); };
    return wording.text("%1 models read, %2 texture names; %3 files to copy (%4 bytes), %5 files already present, "
                        "%6 texture names missing, %7 frames missing, %8 files failed",
               {number(report.modelCount), number(report.textureNameCount), number(report.copiedFiles),
                   number(report.bytesToCopy), number(report.presentFiles), number(report.missingNames),
                   number(report.missingFrameNames), number(report.failedFiles)})
        + updatedCount(wording, report, ", %1 files to update") + differingCount(wording, report)
        + wording.unreadableModels(report);
}

void copySections(JsonReportWriter &out, const JobReport &report)
{
    out.models(report.models);
    out.textures(report.textures);
}

void dryRunSections(JsonReportWriter &out, const JobReport &report)
{
    copySections(out, report);
    out.section("plan", report.plan, [&out](const PlannedFile &file) { return plannedJson(file, out.codePage()); });
}

json copyFigures(const JobReport &report)
{
    json figures = {{"filesCopied", report.copiedFiles}, {"filesPresent", report.presentFiles},
        {"namesMissing", report.missingNames}, {"framesMissing", report.missingFrameNames},
        {"filesFailed", report.failedFiles}, {"filesDiffering", report.differing.size()}};
    if (report.updatedFiles)
        figures["filesUpdated"] = *report.updatedFiles;
    return figures;
}

json dryRunFigures(const JobReport &report)
{
    json figures = copyFigures(report);
    figures["bytesToCopy"] = report.bytesToCopy;
    return figures;
}
