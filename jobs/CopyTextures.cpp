#include "CopyTextures.h"

#include "Ascii.h"
#include "JobChecks.h"
#include "JobGuard.h"
#include "ModelFeed.h"
#include "NameText.h"
#include "SourceIndex.h"
#include "TextFile.h"
#include "TextFileWriter.h"
#include "TextureResolver.h"
#include "UnfinishedCopies.h"

#include <algorithm>
#include <map>
#include <unordered_set>

namespace {

const std::vector<std::u16string> kReportHeader{u"Не найдены текстуры--", std::u16string(21, u'-')};

// Resolves the current model's textures; returns the names found nowhere.
std::vector<std::u16string> resolveModelTextures(clltr &job, TextureResolver &resolver, BumpMaps bump)
{
    std::vector<std::u16string> missing;
    for (const std::u16string &texture : job.Textures) {
        job.CurrentTexture = texture;
        if (!ResolveTexture(job, resolver))
            missing.push_back(texture);
        if (bump == BumpMaps::Include) {
            resolver.resolve(texture + u"_bump");
            resolver.resolve(texture + u"_bump#");
        }
    }
    return missing;
}

// The report of missing textures, written as models with missing names come
// and put in place only when there was any.
class MissingReport {
public:
    MissingReport(const std::filesystem::path &path, const CodePage &codePage) : m_file(path, codePage) {}

    // Adds one model's missing names under its number; job.Missing holds its lines.
    [[nodiscard]] JobError add(clltr &job, std::u16string_view model, const std::vector<std::u16string> &missing)
    {
        job.Missing = m_models == 0 ? kReportHeader : std::vector<std::u16string>{};
        if (m_models == 0)
            if (JobError error = m_file.open())
                return error;
        job.Missing.push_back({});
        job.Missing.push_back(numbered(++m_models, model));
        for (std::size_t j = 0; j < missing.size(); ++j)
            job.Missing.push_back(u'\t' + numbered(j + 1, missing[j]));
        m_file.writeLines(job.Missing);
        m_names.insert(missing.begin(), missing.end());
        return {};
    }
    bool written() const { return m_models > 0; }
    int distinctNames() const { return int(m_names.size()); }
    [[nodiscard]] JobError commit() { return m_file.commit(); }

private:
    TextFileWriter m_file;
    int m_models = 0;
    std::unordered_set<std::u16string> m_names;
};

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

void showResults(JobForm &form, const clltr &job, const MissingReport &report)
{
    std::error_code error;
    if (std::filesystem::is_directory(job.TargetTexturesDir, error))
        form.openInShell(job.TargetTexturesDir);
    if (report.written())
        form.openInShell(job.MissingFileName);
}

void copyAll(JobForm &form, clltr &job, const CodePage &codePage, JobResult &result)
{
    if ((result.error = copyJobError(job)))
        return;
    const BumpMaps bump = form.bumpMaps();
    TextFile origList = readTextFile(job.OrigListFileName, codePage);
    if ((result.error = origList.error))
        return;
    job.OrigTextures = std::move(origList.lines);
    const std::stop_token stop = form.stopToken();
    removeUnfinishedCopies(job.TargetTexturesDir, stop);
    std::vector<FileProblem> sourceProblems;
    const SourceIndex source(job.SourceTexturesDir, codePage, stop,
                             [&sourceProblems](FileProblem problem) { sourceProblems.push_back(std::move(problem)); });
    CopyQueue copies(stop);
    TextureResolver resolver(job, source, codePage, copies);
    MissingReport report(job.MissingFileName, codePage);
    job.Numbered = NameNumbering::Bare;
    const bool finished = !source.stopped() && readEachModel(form, job.ModelsDir, codePage, result, [&](const Model &model) {
        job.CurrentModel = model.path;
        ReadModelTextures(job, model);
        const std::vector<std::u16string> missing = resolveModelTextures(job, resolver, bump);
        if (!missing.empty() && !result.error)
            result.error = report.add(job, relativePathText(model.relative, codePage), missing);
    });
    const CopyTally tally = copies.finish();
    if (!finished || stop.stop_requested() || result.error) {
        result.stopped = result.stopped || !result.error;
        return;
    }
    result.copiedFiles = tally.copied;
    result.presentFiles = tally.alreadyPresent;
    const std::vector<FileProblem> failures = failuresByFile(tally.failures, resolver.unreadableSequences());
    result.failedFiles = int(failures.size());
    result.missingNames = report.distinctNames();
    result.problems.insert(result.problems.end(), sourceProblems.begin(), sourceProblems.end());
    result.problems.insert(result.problems.end(), failures.begin(), failures.end());
    if (report.written() && (result.error = report.commit()))
        return;
    showResults(form, job, report);
    job.OrigTextures.clear();
    job.Missing.clear();
}

} // namespace

JobResult CopyTextures(JobForm &form, clltr &job)
{
    return runJob(form, job, job.MissingFileName, [&](const CodePage &codePage, JobResult &result) {
        copyAll(form, job, codePage, result);
    });
}
