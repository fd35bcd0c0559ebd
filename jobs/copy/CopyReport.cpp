/*
 * Turns the copy part of a finished job's report into the texts and JSON that a copy or a dry run
 * shows. Both kinds of run share one path: the dry run's sentence comes from the same builder as
 * the copy's, and its JSON sections and figures start from the copy's and add to them. Nothing is
 * kept between calls, and the report is only read, so the functions can be called in any order.
 */
#include "copy/CopyReport.h"

#include "present/JsonReport.h"
#include "present/JsonReportWriter.h"
#include "report/CopyPart.h"

using json = nlohmann::ordered_json;

namespace {

// There is no default case, so a compiler that checks enum switches can point out a state added
// later. Blocked leaves the switch to reach the final return, which also answers for a value
// outside the enum.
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
    const CopyPart &copy = copyPart(report);
    if (copy.differing.empty())
        return {};
    // The separator is part of the text, so a caller can append the result as it is: with nothing
    // differing the sentence gains nothing, not even a stray "; ".
    return wording.text("; %1 files differ from their source", {std::to_string(copy.differing.size())});
}

json plannedJson(const PlannedFile &file, const CodePage &codePage)
{
    json entry = sizedFileJson(file.file, codePage);
    // An ordered_json keeps the order of insertion, so the state follows the fields sizedFileJson
    // wrote.
    entry["state"] = plannedStateName(file.state);
    return entry;
}

// The counts of a copy, or of a dry run as what the copy would do: the
// models read, the files written, the rest; those of files updated and
// differing only when there are any.
std::string fileCounts(const Wording &wording, const JobReport &report, FilesWritten written)
{
    const CopyPart &copy = copyPart(report);
    const auto number = [](auto value) { return std::to_string(value); };
    const bool planned = written == FilesWritten::PlannedOnly;
    // With 9 files and 1234 bytes, a dry run fills both places of its text, while a copy fills
    // only %1 and leaves the bytes untold.
    const std::string files = planned
        ? wording.text("; %1 files to copy (%2 bytes)", {number(copy.copiedFiles), number(copy.bytesToCopy)})
        : wording.text("; %1 files copied", {number(copy.copiedFiles)});
    // The test is whether a count is held, not whether it is above zero: a held 0 is still told.
    const std::string updated = !copy.updatedFiles
        ? std::string()
        : wording.text(planned ? ", %1 files to update" : ", %1 files updated", {number(*copy.updatedFiles)});
    const std::string maps
        = copy.missingMapNames ? wording.text(", %1 maps missing", {number(*copy.missingMapNames)}) : std::string();
    // Each optional piece brings its own leading separator or is empty, so the pieces can be
    // joined without checking which are there.
    return wording.modelsRead(report) + files
        + wording.text(", %1 files already present, %2 distinct names missing, %3 distinct frames missing, %4 files "
                       "failed",
            {number(copy.presentFiles), number(copy.missingNames), number(copy.missingFrameNames),
                number(copy.failedFiles)})
        + maps + updated + differingCount(wording, report) + wording.unreadableModels(report);
}

} // namespace

std::string copyCounts(const Wording &wording, const JobReport &report)
{
    return fileCounts(wording, report, FilesWritten::Yes);
}

std::string dryRunCounts(const Wording &wording, const JobReport &report)
{
    return fileCounts(wording, report, FilesWritten::PlannedOnly);
}

void copySections(JsonReportWriter &out, const JobReport &report)
{
    const CopyPart &copy = copyPart(report);
    out.models(report.models);
    out.textures(copy.textures);
}

void dryRunSections(JsonReportWriter &out, const JobReport &report)
{
    const CopyPart &copy = copyPart(report);
    copySections(out, report);
    // The plan comes after the sections shared with the copy, and its paths are turned to text
    // with the writer's own code page.
    out.section("plan", copy.plan, [&out](const PlannedFile &file) { return plannedJson(file, out.codePage()); });
}

json copyFigures(const JobReport &report)
{
    const CopyPart &copy = copyPart(report);
    // Unlike the sentence, which leaves out a zero, filesDiffering is written even when it is 0.
    json figures = {{"filesCopied", copy.copiedFiles}, {"filesPresent", copy.presentFiles},
        {"namesMissing", copy.missingNames}, {"framesMissing", copy.missingFrameNames},
        {"filesFailed", copy.failedFiles}, {"filesDiffering", copy.differing.size()}};
    // A count that is not held leaves its key out altogether, so a reader of the JSON must not
    // expect filesUpdated or mapsMissing.
    if (copy.updatedFiles)
        figures["filesUpdated"] = *copy.updatedFiles;
    if (copy.missingMapNames)
        figures["mapsMissing"] = *copy.missingMapNames;
    return figures;
}

json dryRunFigures(const JobReport &report)
{
    const CopyPart &copy = copyPart(report);
    json figures = copyFigures(report);
    figures["bytesToCopy"] = copy.bytesToCopy;
    return figures;
}

// Gives at most three lines, in the order frames, maps, differing files; an empty result means
// there is nothing to warn of.
std::vector<std::string> copyWarningsCounted(
    const Wording &wording, const JobReport &report, const std::string &updateBox)
{
    std::vector<std::string> lines;
    const CopyPart &copy = copyPart(report);
    if (!copy.missingFrames.empty())
        lines.push_back(wording.framesFoundNowhere(copy.missingFrames.size()));
    if (!copy.missingMaps.empty())
        lines.push_back(wording.mapsFoundNowhere(copy.missingMaps.size()));
    if (!copy.differing.empty())
        lines.push_back(wording.differingLeft(copy.differing.size(), updateBox));
    return lines;
}

std::vector<std::string> copyWarningsEach(const Wording &wording, const clltr &job, const JobReport &report)
{
    std::vector<std::string> lines;
    const CopyPart &copy = copyPart(report);
    for (const MissingFrame &frame : copy.missingFrames)
        lines.push_back(wording.missingFrame(frame));
    for (const MissingMap &map : copy.missingMaps)
        lines.push_back(wording.missingMap(map));
    for (const std::filesystem::path &file : copy.differing)
        lines.push_back(wording.differsFromSource(job.Work.textures() / file));
    // The differing paths are relative, so they are joined to the job's textures folder to name
    // the file in full.
    return lines;
}
