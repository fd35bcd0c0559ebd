#include "report/JsonReport.h"

#include "text/CodePage.h"
#include "report/Wording.h"
#include "text/NameText.h"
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
    const auto undefined = [](char16_t c) {
        return c < 0x20 || (c >= 0x7F && c < 0xA0)
            || (c >= CodePage::kStandInBase && c < CodePage::kStandInBase + 0x100);
    };
    if (std::any_of(name.begin(), name.end(), undefined)) {
        std::string hex;
        for (const char byte : codePage.encode(name))
            hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
        entry["bytes"] = hex;
    }
    return entry;
}

std::string relativeText(const std::filesystem::path &relative, const CodePage &codePage)
{
    return toUtf8(relativePathText(relative, codePage, u'/'));
}

json modelsJson(const JobReport &report, const CodePage &codePage)
{
    json models = json::array();
    for (const Model &model : report.models) {
        json names = json::array();
        for (const std::u16string &name : model.names)
            names.push_back(nameJson(name, codePage));
        models.push_back({{"path", relativeText(model.relative, codePage)}, {"textures", names}});
    }
    return models;
}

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

json texturesJson(const JobReport &report, const CodePage &codePage)
{
    json textures = json::array();
    for (const TextureEntry &texture : report.textures) {
        json entry = nameJson(texture.name, codePage);
        entry["resolved"] = fateName(texture.fate);
        if (!texture.file.empty())
            entry["file"] = relativeText(texture.file, codePage);
        if (texture.frames) {
            entry["frames"] = json::array();
            for (const FrameEntry &frame : *texture.frames)
                entry["frames"].push_back(toUtf8(frame.name));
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

json planJson(const JobReport &report, const CodePage &codePage)
{
    json plan = json::array();
    for (const PlannedFile &file : report.plan) {
        const char *state = file.state == PlannedFile::State::ToCopy ? "copy"
            : file.state == PlannedFile::State::Present              ? "present"
                                                                     : "unreadable";
        plan.push_back(
            {{"path", relativeText(file.file.relative, codePage)}, {"size", file.file.size}, {"state", state}});
    }
    return plan;
}

const char *problemKindName(Problem::Kind kind)
{
    switch (kind) {
    case Problem::Kind::UnreadableModel:
        return "unreadable-model";
    case Problem::Kind::UnlistableFolder:
        return "unlistable-folder";
    case Problem::Kind::FailedCopy:
        return "failed-copy";
    case Problem::Kind::UnreadableSequence:
        break;
    }
    return "unreadable-sequence";
}

json problemsJson(const std::vector<Problem> &problems)
{
    json list = json::array();
    for (const Problem &problem : problems)
        list.push_back(
            {{"kind", problemKindName(problem.kind)}, {"file", pathText(problem.path)}, {"reason", problem.reason}});
    return list;
}

json summaryJson(JobKind command, const JobReport &result)
{
    json summary{{"models", result.modelCount}, {"textureNames", result.textureNameCount}};
    if (command == JobKind::Copy || command == JobKind::DryRun) {
        summary["filesCopied"] = result.copiedFiles;
        summary["filesPresent"] = result.presentFiles;
        summary["namesMissing"] = result.missingNames;
        summary["filesFailed"] = result.failedFiles;
    }
    if (command == JobKind::DryRun)
        summary["bytesToCopy"] = result.bytesToCopy;
    if (command == JobKind::Unused) {
        std::uint64_t bytes = 0;
        for (const SizedFile &file : result.unused)
            bytes += file.size;
        summary["unusedFiles"] = result.unused.size();
        summary["unusedBytes"] = bytes;
    }
    return summary;
}

json foldersJson(const clltr &job)
{
    json folders{{"models", pathText(job.ModelsDir)}};
    if (job.Kind != JobKind::List)
        folders["textures"] = pathText(job.SourceTexturesDir);
    if (job.Kind != JobKind::Unused)
        folders["work"] = pathText(job.Work.path());
    return folders;
}

} // namespace

json jsonReport(const clltr &job, const JobReport &report, const std::string &version)
{
    const CodePage codePage = CodePage::named(job.CodePage).value_or(*CodePage::named(CodePage::defaultName()));
    const JobKind kind = job.Kind;
    json document{{"format", 1}, {"program", "kelvarn"}, {"version", version}, {"command", jobKindName(kind)},
        {"codePage", job.CodePage}, {"folders", foldersJson(job)}};
    if (kind != JobKind::Unused)
        document["models"] = modelsJson(report, codePage);
    if (kind == JobKind::Copy || kind == JobKind::DryRun)
        document["textures"] = texturesJson(report, codePage);
    if (kind == JobKind::DryRun)
        document["plan"] = planJson(report, codePage);
    if (kind == JobKind::Unused)
        document["unused"] = filesJson(report.unused, codePage);
    document["problems"] = problemsJson(report.problems);
    document["summary"] = summaryJson(kind, report);
    return document;
}

std::string jsonText(const nlohmann::ordered_json &report)
{
    return report.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}
