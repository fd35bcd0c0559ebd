/*
 * Turns what a job found into a JSON document, and that document into text. jsonReport writes the
 * shared keys and merges in the sections and figures the job's kind supplies. Keys come out in the
 * order inserted, so the order of the statements sets the layout. Paths below a job's folder get
 * "/" separators, while full paths keep the form pathText gives them.
 */
#include "report/JsonReport.h"

#include "platform/Unicode.h"
#include "report/Wording.h"
#include "text/NameText.h"

#include <algorithm>
#include <fmt/format.h>

using json = nlohmann::ordered_json;

json nameJson(const std::u16string &name, const CodePage &codePage)
{
    json entry{{"name", toUtf8(name)}};
    const auto undefined = [](char16_t c) {
        return c < 0x20 || (c >= 0x7F && c < 0xA0)
            || (c >= CodePage::kStandInBase && c < CodePage::kStandInBase + 0x100);
    };
    // The test is on the decoded text: a name of ordinary characters gets no "bytes" key, while
    // one with a line feed in it does.
    if (std::any_of(name.begin(), name.end(), undefined)) {
        std::string hex;
        // The cast keeps a byte such as 0xE9 at 233, where a signed char would hold -23; with zero
        // padding 0x0A gives "0a", two digits like the rest.
        for (const char byte : codePage.encode(name))
            hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
        entry["bytes"] = hex;
    }
    return entry;
}

std::string relativeJsonText(const std::filesystem::path &relative, const CodePage &codePage)
{
    return toUtf8(relativePathText(relative, codePage, u'/'));
}

json modelsJson(const std::vector<Model> &models, const CodePage &codePage)
{
    json list = json::array();
    for (const Model &model : models)
        list.push_back(modelJson(model, codePage));
    return list;
}

json filesJson(const std::vector<SizedFile> &files, const CodePage &codePage)
{
    json list = json::array();
    for (const SizedFile &file : files)
        list.push_back({{"path", relativeJsonText(file.relative, codePage)}, {"size", file.size}});
    return list;
}

namespace {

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
        return "unreadable-sequence";
    case Problem::Kind::BlockedTarget:
        return "blocked-target";
    case Problem::Kind::LinkOutside:
        break;
    }
    return "link-outside";
}

json problemsJson(const std::vector<Problem> &problems)
{
    json list = json::array();
    for (const Problem &problem : problems)
        list.push_back(
            {{"kind", problemKindName(problem.kind)}, {"file", pathText(problem.path)}, {"reason", problem.reason}});
    return list;
}

// The folders the job was given.
json foldersJson(const clltr &job)
{
    json folders{{"models", pathText(job.ModelsDir)}};
    if (!job.SourceTexturesDir.empty())
        folders["textures"] = pathText(job.SourceTexturesDir);
    if (!job.Work.path().empty())
        folders["work"] = pathText(job.Work.path());
    return folders;
}

} // namespace

json jsonReport(const clltr &job, const JobReport &report, const std::string &version)
{
    // An unknown code page name falls back to the default for reading names, while "codePage"
    // below still tells the name the job was given. The default itself must be known: it is
    // dereferenced on every call.
    const CodePage codePage = CodePage::named(job.CodePage).value_or(*CodePage::named(CodePage::defaultName()));
    json document{{"format", 1}, {"program", "kelvarn"}, {"version", version}, {"command", job.Kind->name},
        {"codePage", job.CodePage}, {"folders", foldersJson(job)}};
    document.update(job.Kind->sections(report, codePage));
    document["problems"] = problemsJson(report.problems);
    json summary{{"models", report.modelCount}, {"unreadableModels", report.unreadableModels},
        {"textureNames", report.textureNameCount}};
    summary.update(job.Kind->figures(report));
    document["summary"] = std::move(summary);
    return document;
}

std::string jsonText(const nlohmann::ordered_json &report)
{
    // Outside Windows pathText can yield bytes that are not UTF-8, on which dump would throw with
    // its default handler; replace puts U+FFFD there instead.
    return report.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}
