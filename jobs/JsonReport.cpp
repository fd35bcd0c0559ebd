/*
 * Builds the JSON report of a finished command from the job's record and its result, then prints
 * it as text. The entry point picks the sections that suit the command and leaves each to a
 * helper, which reads the result and returns its own JSON value. The objects keep insertion order,
 * so the order of the assignments is the order of the keys in the output. Names and relative paths
 * pass through the job's code page on the way, while full folder paths go through pathText.
 */
#include "JsonReport.h"

#include "CodePage.h"
#include "Messages.h"
#include "NameText.h"
#include "platform/Unicode.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

using json = nlohmann::ordered_json;

// A name: its text, and its bytes where it holds a control character or a
// stand-in (what a byte the code page leaves undefined becomes).
json nameJson(const std::u16string &name, const CodePage &codePage)
{
    json entry{{"name", toUtf8(name)}};
    // True for the control characters below 0x20, for 0x7F to 0x9F, and for the 256 code units
    // that start at kStandInBase.
    const auto undefined = [](char16_t c) {
        return c < 0x20 || (c >= 0x7F && c < 0xA0)
            || (c >= CodePage::kStandInBase && c < CodePage::kStandInBase + 0x100);
    };
    if (std::any_of(name.begin(), name.end(), undefined)) {
        // Encoding the name again gives back its bytes in the code page. Two digits a byte keep
        // the byte borders readable: the bytes 41 and 09 become "4109".
        std::string hex;
        for (const char byte : codePage.encode(name))
            hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
        entry["bytes"] = hex;
    }
    return entry;
}

// Asks for a forward slash as separator, so that a report reads the same on each platform.
std::string relativeText(const std::filesystem::path &relative, const CodePage &codePage)
{
    return toUtf8(relativePathText(relative, codePage, u'/'));
}

json modelsJson(const JobDetails &details, const CodePage &codePage)
{
    json models = json::array();
    for (const ModelEntry &model : details.models) {
        // Starts as an array, not as null, so a model without names is still listed, with an empty
        // "textures".
        json names = json::array();
        for (const std::u16string &name : model.names)
            names.push_back(nameJson(name, codePage));
        models.push_back({{"path", relativeText(model.relative, codePage)}, {"textures", names}});
    }
    return models;
}

const char *resolutionName(const TextureEntry &texture)
{
    // A failure outranks the way the name was resolved: a texture with an Image resolution that
    // failed is told as "failed", not as "file".
    if (texture.failed)
        return "failed";
    switch (texture.resolution.kind) {
    case Resolution::Kind::Image:
        return "file";
    case Resolution::Kind::Sequence:
        return "sequence";
    case Resolution::Kind::Original:
        return "original";
    case Resolution::Kind::Missing:
        break;
    }
    return "missing";
}

json texturesJson(const JobDetails &details, const CodePage &codePage)
{
    json textures = json::array();
    for (const TextureEntry &texture : details.textures) {
        json entry = nameJson(texture.name, codePage);
        entry["resolved"] = resolutionName(texture);
        // Depends on the path alone, so a failed texture also shows its file when the resolution
        // holds one.
        if (!texture.resolution.file.empty())
            entry["file"] = relativeText(texture.resolution.file, codePage);
        if (texture.resolution.kind == Resolution::Kind::Sequence) {
            // Set before the loop so that a sequence without frames gets an empty array instead of
            // no key.
            entry["frames"] = json::array();
            for (const std::u16string &frame : texture.frames)
                entry["frames"].push_back(toUtf8(frame));
        }
        textures.push_back(std::move(entry));
    }
    return textures;
}

json filesJson(const std::vector<SizedFile> &files, const CodePage &codePage)
{
    json list = json::array();
    for (const SizedFile &file : files)
        list.push_back({{"path", relativeText(file.relative, codePage)}, {"size", file.size}});
    return list;
}

json planJson(const JobDetails &details, const CodePage &codePage)
{
    json plan = json::array();
    for (const PlannedFile &file : details.plan) {
        // Whatever is neither ToCopy nor Present ends up as "unreadable", so a new state needs its
        // own branch here.
        const char *state = file.state == PlannedFile::State::ToCopy ? "copy"
            : file.state == PlannedFile::State::Present              ? "present"
                                                                     : "unreadable";
        plan.push_back(
            {{"path", relativeText(file.file.relative, codePage)}, {"size", file.file.size}, {"state", state}});
    }
    return plan;
}

json problemsJson(const std::vector<FileProblem> &problems)
{
    json list = json::array();
    for (const FileProblem &problem : problems) {
        // The last branch takes all remaining kinds, so a new kind would be told as "failed-copy"
        // until it is named here.
        const char *kind = problem.kind == FileProblem::Kind::UnreadableModel ? "unreadable-model"
            : problem.kind == FileProblem::Kind::UnlistableFolder             ? "unlistable-folder"
                                                                              : "failed-copy";
        list.push_back({{"kind", kind}, {"file", pathText(problem.file)}, {"reason", problem.reason}});
    }
    return list;
}

json summaryJson(ReportedCommand command, const JobResult &result)
{
    json summary{{"models", result.modelCount}, {"textureNames", result.textureNameCount}};
    // A key is present only for the commands it concerns: a list has just the two counts above, a
    // copy adds these four, and a dry run adds bytesToCopy to them.
    if (command == ReportedCommand::Copy || command == ReportedCommand::DryRun) {
        summary["filesCopied"] = result.copiedFiles;
        summary["filesPresent"] = result.presentFiles;
        summary["namesMissing"] = result.missingNames;
        summary["filesFailed"] = result.failedFiles;
    }
    if (command == ReportedCommand::DryRun)
        summary["bytesToCopy"] = result.bytesToCopy;
    if (command == ReportedCommand::Unused) {
        // Summed in 64 bits, as the files together may pass 4 GiB. Two unused files of 10 and 20
        // bytes give unusedFiles 2 and unusedBytes 30.
        std::uint64_t bytes = 0;
        for (const SizedFile &file : result.details.unused)
            bytes += file.size;
        summary["unusedFiles"] = result.details.unused.size();
        summary["unusedBytes"] = bytes;
    }
    return summary;
}

// A list names the models and work folders, the unused command models and textures, and a copy or
// dry run all three. The work folder is taken as the parent of ListFileName.
json foldersJson(ReportedCommand command, const clltr &job)
{
    json folders{{"models", pathText(job.ModelsDir)}};
    if (command != ReportedCommand::List)
        folders["textures"] = pathText(job.SourceTexturesDir);
    if (command != ReportedCommand::Unused)
        folders["work"] = pathText(job.ListFileName.parent_path());
    return folders;
}

const char *commandName(ReportedCommand command)
{
    switch (command) {
    case ReportedCommand::List:
        return "list";
    case ReportedCommand::Copy:
        return "copy";
    case ReportedCommand::DryRun:
        return "dry-run";
    case ReportedCommand::Unused:
        break;
    }
    return "unused";
}

} // namespace

json jsonReport(ReportedCommand command, const std::string &version, const clltr &job, const JobResult &result)
{
    // A job may have ended because its code page is unknown, and its report must still be built.
    // The default code page then serves for the names, while "codePage" below keeps the name the
    // job was given.
    const CodePage codePage = CodePage::named(job.CodePage).value_or(*CodePage::named(CodePage::defaultName()));
    json report{{"format", 1}, {"program", "kelvarn"}, {"version", version}, {"command", commandName(command)},
        {"codePage", job.CodePage}, {"folders", foldersJson(command, job)}};
    if (command != ReportedCommand::Unused)
        report["models"] = modelsJson(result.details, codePage);
    if (command == ReportedCommand::Copy || command == ReportedCommand::DryRun)
        report["textures"] = texturesJson(result.details, codePage);
    if (command == ReportedCommand::DryRun)
        report["plan"] = planJson(result.details, codePage);
    if (command == ReportedCommand::Unused)
        report["unused"] = filesJson(result.details.unused, codePage);
    report["problems"] = problemsJson(result.problems);
    report["summary"] = summaryJson(command, result);
    return report;
}

std::string jsonText(const nlohmann::ordered_json &report)
{
    // On platforms where pathText gives a path's raw bytes, these need not be valid UTF-8. With
    // the replace handler such bytes become U+FFFD; the default handler would throw and no report
    // would come out.
    return report.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}
