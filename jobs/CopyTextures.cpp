#include "CopyTextures.h"

#include "CopyPlan.h"
#include "CopyQueue.h"
#include "JobChecks.h"
#include "JobGuard.h"
#include "MissingReport.h"
#include "ModelFeed.h"
#include "NameText.h"
#include "SourceIndex.h"
#include "TextFile.h"
#include "TextureResolver.h"
#include "UnfinishedCopies.h"

#include <map>
#include <optional>
#include <set>
#include <unordered_set>

namespace {

// Resolves the current model's textures; returns the names found nowhere.
std::vector<std::u16string> resolveModelTextures(clltr &job, TextureResolver &resolver, BumpMaps bump)
{
    std::vector<std::u16string> missing;
    for (const std::u16string &texture : job.Textures) {
        job.CurrentTexture = texture;
        if (!ResolveTexture(job, resolver, bump))
            missing.push_back(texture);
    }
    return missing;
}

// Failed copies and unreadable sequences, one per file.
std::vector<FileProblem> failuresByFile(std::vector<FileProblem> failedCopies, std::vector<FileProblem> unreadable)
{
    std::map<std::filesystem::path, FileProblem> byFile;
    for (FileProblem &problem : failedCopies)
        byFile.emplace(problem.file, std::move(problem));
    for (FileProblem &problem : unreadable)
        byFile.emplace(problem.file, std::move(problem));
    std::vector<FileProblem> failures;
    for (auto &entry : byFile)
        failures.push_back(std::move(entry.second));
    return failures;
}

// The per-model and per-name details, when asked for.
class DetailRecorder {
public:
    explicit DetailRecorder(Detail detail)
        : m_detail(detail)
    {
    }

    void model(const Model &model)
    {
        if (m_detail == Detail::Summary)
            return;
        m_models.push_back({model.relative, model.names});
        for (const std::u16string &name : model.names)
            if (m_seen.insert(name).second)
                m_names.push_back(name);
    }

    // Fills details once the resolver has done its work; failed holds the source files that failed.
    void fill(JobDetails &details, const TextureResolver &resolver, const std::set<std::filesystem::path> &failed)
    {
        details.models = std::move(m_models);
        for (const std::u16string &name : m_names) {
            const Resolution &resolution = resolver.resolution(name);
            details.textures.push_back({name, resolution, resolver.frames(resolution.file),
                !resolution.file.empty() && failed.contains(resolution.file)});
        }
    }

private:
    const Detail m_detail;
    std::vector<ModelEntry> m_models;
    std::unordered_set<std::u16string> m_seen;
    std::vector<std::u16string> m_names;
};

// A dry run's counts, the same as the copy's would be.
void tellPlan(JobResult &result, std::vector<PlannedFile> plan)
{
    for (const PlannedFile &file : plan) {
        result.copiedFiles += file.state == PlannedFile::State::ToCopy ? 1 : 0;
        result.presentFiles += file.state == PlannedFile::State::Present ? 1 : 0;
        result.bytesToCopy += file.state == PlannedFile::State::ToCopy ? file.file.size : 0;
    }
    result.details.plan = std::move(plan);
}

// The relative source paths of failures (they name the full source path).
std::set<std::filesystem::path> failedFiles(
    const std::vector<FileProblem> &failures, const std::filesystem::path &sourceDir)
{
    std::set<std::filesystem::path> files;
    for (const FileProblem &failure : failures)
        files.insert(failure.file.lexically_relative(sourceDir));
    return files;
}

void showResults(JobForm &form, const clltr &job, const MissingReport &report)
{
    std::error_code error;
    if (std::filesystem::is_directory(job.TargetTexturesDir, error))
        form.openInShell(job.TargetTexturesDir);
    if (report.hasModels())
        form.openInShell(job.MissingFileName);
}

void copyAll(JobForm &form, clltr &job, const CodePage &codePage, CopyOptions options, JobResult &result)
{
    if ((result.error = copyJobError(job)))
        return;
    const BumpMaps bump = form.bumpMaps();
    TextFile origList = readTextFile(job.OrigListFileName, codePage);
    if ((result.error = origList.error))
        return;
    job.OrigTextures = std::move(origList.lines);
    const std::stop_token stop = form.stopToken();
    const bool dryRun = options.mode == CopyMode::DryRun;
    if (!dryRun)
        removeUnfinishedCopies(job.TargetTexturesDir, stop);
    std::vector<FileProblem> sourceProblems;
    const SourceIndex source(job.SourceTexturesDir, codePage, stop,
        [&sourceProblems](FileProblem problem) { sourceProblems.push_back(std::move(problem)); });
    // A dry run only plans: no copying threads are started for it.
    CopyPlan plan(job.SourceTexturesDir, job.TargetTexturesDir);
    std::optional<CopyQueue> copies;
    if (!dryRun)
        copies.emplace(job.SourceTexturesDir, job.TargetTexturesDir, stop);
    TextureResolver resolver(job, source, codePage, copies ? static_cast<CopySink &>(*copies) : plan);
    MissingReport report(job.MissingFileName, codePage, dryRun ? ReportWriting::CountOnly : ReportWriting::Write);
    DetailRecorder details(options.detail);
    job.Numbered = NameNumbering::Bare;
    const bool finished
        = !source.stopped() && readEachModel(form, job.ModelsDir, codePage, result, [&](const Model &model) {
              job.CurrentModel = model.path;
              ReadModelTextures(job, model);
              details.model(model);
              const std::vector<std::u16string> missing = resolveModelTextures(job, resolver, bump);
              if (!missing.empty() && !result.error)
                  result.error = report.add(job, relativePathText(model.relative, codePage), missing);
          });
    const CopyTally tally = copies ? copies->finish() : CopyTally{};
    if (!finished || stop.stop_requested() || result.error) {
        result.stopped = result.stopped || !result.error;
        return;
    }
    result.problems.insert(result.problems.end(), sourceProblems.begin(), sourceProblems.end());
    const std::vector<FileProblem> failures
        = failuresByFile(dryRun ? plan.failures() : tally.failures, resolver.unreadableSequences());
    result.problems.insert(result.problems.end(), failures.begin(), failures.end());
    result.failedFiles = int(failures.size());
    result.copiedFiles = tally.copied;
    result.presentFiles = tally.alreadyPresent;
    if (dryRun)
        tellPlan(result, plan.files());
    result.missingNames = int(report.distinctNames().size());
    result.details.missing = report.distinctNames();
    details.fill(result.details, resolver, failedFiles(failures, job.SourceTexturesDir));
    if ((result.error = report.commit()) || dryRun)
        return;
    showResults(form, job, report);
    job.OrigTextures.clear();
    job.Missing.clear();
}

} // namespace

JobResult CopyTextures(JobForm &form, clltr &job, CopyOptions options)
{
    const WorkFolderUse use = options.mode == CopyMode::DryRun ? WorkFolderUse::None : WorkFolderUse::Writes;
    return runJob(form, job, job.MissingFileName, use,
        [&](const CodePage &codePage, JobResult &result) { copyAll(form, job, codePage, options, result); });
}

JobResult CopyTextures(JobForm &form, clltr &job)
{
    return CopyTextures(form, job, {});
}
