#include "copy/CopyReport.h"

#include "report/JsonReport.h"

using json = nlohmann::ordered_json;

namespace {

const char *fateName(TextureEntry::Fate fate)
{
    switch (fate) {
    case TextureEntry::Fate::Image:
        return "file";
    case TextureEntry::Fate::Sequence:
        return "sequence";
    case TextureEntry::Fate::Original:
        return "original";
    case TextureEntry::Fate::Failed:
        return "failed";
    case TextureEntry::Fate::Missing:
        break;
    }
    return "missing";
}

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
        break;
    }
    return "unreadable";
}

// The count of files differing from their source, told only when there are any.
std::string differingCount(const Wording &wording, const JobReport &report)
{
    if (report.differing.empty())
        return {};
    return wording.text("; %1 files differ from their source", {std::to_string(report.differing.size())});
}

json texturesJson(const JobReport &report, const CodePage &codePage)
{
    json textures = json::array();
    for (const TextureEntry &texture : report.textures) {
        json entry = nameJson(texture.name, codePage);
        entry["resolved"] = fateName(texture.fate);
        if (!texture.file.empty())
            putRelativePath(entry, "file", texture.file, codePage);
        if (texture.frames) {
            entry["frames"] = json::array();
            for (const FrameEntry &frame : *texture.frames) {
                json frameEntry = nameJson(frame.name, codePage);
                frameEntry["resolved"] = fateName(frame.fate);
                entry["frames"].push_back(std::move(frameEntry));
            }
        }
        textures.push_back(std::move(entry));
    }
    return textures;
}

json planJson(const JobReport &report, const CodePage &codePage)
{
    json plan = json::array();
    for (const PlannedFile &file : report.plan) {
        json entry = json::object();
        putRelativePath(entry, "path", file.file.relative, codePage);
        entry["size"] = file.file.size;
        entry["state"] = plannedStateName(file.state);
        plan.push_back(std::move(entry));
    }
    return plan;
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
        + updatedCount(wording, report, ", %1 files updated") + differingCount(wording, report);
}

std::string dryRunCounts(const Wording &wording, const JobReport &report)
{
    const auto number = [](auto value) { return std::to_string(value); };
    return wording.text("%1 models read, %2 texture names; %3 files to copy (%4 bytes), %5 files already present, "
                        "%6 texture names missing, %7 frames missing, %8 files failed",
               {number(report.modelCount), number(report.textureNameCount), number(report.copiedFiles),
                   number(report.bytesToCopy), number(report.presentFiles), number(report.missingNames),
                   number(report.missingFrameNames), number(report.failedFiles)})
        + updatedCount(wording, report, ", %1 files to update") + differingCount(wording, report);
}

json copySections(const JobReport &report, const CodePage &codePage)
{
    return {{"models", modelsJson(report.models, codePage)}, {"textures", texturesJson(report, codePage)}};
}

json dryRunSections(const JobReport &report, const CodePage &codePage)
{
    json sections = copySections(report, codePage);
    sections["plan"] = planJson(report, codePage);
    return sections;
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
