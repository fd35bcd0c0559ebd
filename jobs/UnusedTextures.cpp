/*
 * Finds the files in a textures folder that no model leads to. findUnused indexes the folder,
 * resolves the texture names of every model through a resolver that only notes what it reaches,
 * and then takes the indexed files that were not reached. The functions after it turn the
 * resulting part of the report into text, a JSON section and figures. The subtraction is valid
 * only after all models have been read, so a stopped job yields no list.
 */
#include "UnusedTextures.h"

#include "JobChecks.h"
#include "JobGuard.h"
#include "present/JsonReport.h"
#include "present/JsonReportWriter.h"
#include "present/Wording.h"
#include "scan/ModelFeed.h"
#include "copy/Cautions.h"
#include "copy/SourceIndex.h"
#include "copy/TextureResolver.h"
#include "platform/FileFacts.h"

namespace {

// The files a job reaches: texture files, and with descriptors followed theirs too.
bool isReachable(const std::filesystem::path &relative, DescriptorFiles descriptors)
{
    return isTextureFile(relative) || (descriptors == DescriptorFiles::Include && isDescriptorFile(relative));
}

std::vector<SizedFile> unusedFiles(const SourceIndex &source, const TextureResolver &resolver,
    const std::filesystem::path &sourceDir, DescriptorFiles descriptors)
{
    std::vector<SizedFile> unused;
    source.forEachFile([&](const std::filesystem::path &relative) {
        // Files of other kinds are skipped, since the job could not have reached them and their
        // absence from the reached set says nothing about their use.
        if (!isReachable(relative, descriptors) || resolver.reached().contains(relative))
            return;
        SystemError error; // a file gone since the index was made is listed at size 0
        const std::optional<FileFacts> facts = lookAt(sourceDir / relative, error);
        unused.push_back({relative, facts ? facts->size : 0});
    });
    // Sorting by path makes the result independent of the order in which the index hands out its
    // files.
    std::sort(unused.begin(), unused.end(), [](const auto &a, const auto &b) { return a.relative < b.relative; });
    return unused;
}

void findUnused(JobForm &form, const clltr &job, const CodePage &codePage, JobReport &report)
{
    if ((report.error = texturesFolderError(job)))
        return;
    const std::stop_token stop = form.stopToken();
    std::vector<Problem> sourceProblems;
    // Problems of the index are kept aside and join the report only when the job finishes, after
    // the models have been read.
    const SourceIndex source(job.SourceTexturesDir, codePage, stop,
        [&sourceProblems](Problem problem) { sourceProblems.push_back(std::move(problem)); });
    // Files are only noted as reached, never copied; every name counts, none is original.
    TextureResolver resolver(source, job.SourceTexturesDir, {}, codePage, [](const std::filesystem::path &) {});
    // Must come before the first name is resolved, so that the descriptors of every texture are
    // followed.
    if (job.Descriptors == DescriptorFiles::Include)
        resolver.followDescriptors(job.Bump);
    // When indexing was stopped, the models are not read at all: an incomplete index could not
    // tell which files are reached.
    const bool finished
        = !source.stopped() && readEachModel(form, job.ModelsDir, codePage, report, [&](const Model &model) {
              // Whether a name was found does not matter here; the call is made for the files it
              // marks as reached.
              for (const std::u16string &name : model.names)
                  (void)ResolveTexture(resolver, name, job.Bump);
          });
    if (!finished) {
        report.ending = JobEnding::Stopped;
        return;
    }
    report.problems.insert(report.problems.end(), sourceProblems.begin(), sourceProblems.end());
    if (std::optional<Caution> empty = noTextureFiles(job.SourceTexturesDir, source))
        report.cautions.push_back(std::move(*empty));
    const std::vector<Problem> unreadable = resolver.unreadableSequences();
    report.problems.insert(report.problems.end(), unreadable.begin(), unreadable.end());
    // The pointer may be null, in which case there are no descriptor problems to add.
    if (const DescriptorLinks *links = resolver.descriptors()) {
        const std::vector<Problem> descriptors = links->unreadable();
        report.problems.insert(report.problems.end(), descriptors.begin(), descriptors.end());
    }
    report.partToFill<UnusedPart>().unused = unusedFiles(source, resolver, job.SourceTexturesDir, job.Descriptors);
}

// Adds up in 64 bits, since the textures of one folder can exceed the 4 GB that 32 bits hold.
std::uint64_t totalSize(const std::vector<SizedFile> &files)
{
    std::uint64_t bytes = 0;
    for (const SizedFile &file : files)
        bytes += file.size;
    return bytes;
}

std::string unusedCounts(const Wording &wording, const JobReport &report)
{
    const std::vector<SizedFile> &unused = report.part<UnusedPart>().unused;
    return wording.text(
        "%1 unused files, %2 bytes", {std::to_string(unused.size()), std::to_string(totalSize(unused))});
}

void unusedSections(JsonReportWriter &out, const JobReport &report)
{
    out.section("unused", report.part<UnusedPart>().unused,
        [&out](const SizedFile &file) { return sizedFileJson(file, out.codePage()); });
}

nlohmann::ordered_json unusedFigures(const JobReport &report)
{
    const std::vector<SizedFile> &unused = report.part<UnusedPart>().unused;
    // Gives the same two values as unusedCounts, but as JSON numbers.
    return {{"unusedFiles", unused.size()}, {"unusedBytes", totalSize(unused)}};
}

} // namespace

JobReport FindUnusedTextures(JobForm &form, const clltr &job)
{
    // The job writes no files of its own, so it asks for no use of the work folder.
    return guardJob(form, job, WorkFolderUse::None,
        [&](const CodePage &codePage, JobReport &report) { findUnused(form, job, codePage, report); });
}

// Only the models folder is checked at the start; findUnused checks the textures folder itself
// before it builds the index.
const JobKind kUnusedJob{
    .name = "unused",
    .run = FindUnusedTextures,
    .counts = unusedCounts,
    .sections = unusedSections,
    .figures = unusedFigures,
    .startError = modelsFolderError,
};
