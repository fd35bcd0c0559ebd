#include "UnusedTextures.h"

#include "JobChecks.h"
#include "JobGuard.h"
#include "ModelFeed.h"
#include "SourceIndex.h"
#include "TextureResolver.h"

#include <algorithm>

namespace {

// Files are only noted as reached, never copied.
class NoCopies : public CopySink {
public:
    void add(const std::filesystem::path &) override { }
};

bool isTextureFile(const std::filesystem::path &path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
        [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return extension == ".dds" || extension == ".seq";
}

std::vector<SizedFile> unusedFiles(
    const SourceIndex &source, const TextureResolver &resolver, const std::filesystem::path &sourceDir)
{
    std::vector<SizedFile> unused;
    source.forEachFile([&](const std::filesystem::path &relative) {
        if (!isTextureFile(relative) || resolver.reached().contains(relative))
            return;
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(sourceDir / relative, error);
        unused.push_back({relative, error ? 0 : std::uint64_t(size)});
    });
    std::sort(unused.begin(), unused.end(), [](const auto &a, const auto &b) { return a.relative < b.relative; });
    return unused;
}

void findUnused(JobForm &form, clltr &job, const CodePage &codePage, JobResult &result)
{
    if ((result.error = texturesFolderError(job)))
        return;
    const std::stop_token stop = form.stopToken();
    std::vector<FileProblem> sourceProblems;
    const SourceIndex source(job.SourceTexturesDir, codePage, stop,
        [&sourceProblems](FileProblem problem) { sourceProblems.push_back(std::move(problem)); });
    NoCopies noCopies;
    job.OrigTextures.clear();
    TextureResolver resolver(job, source, codePage, noCopies);
    const BumpMaps bump = form.bumpMaps();
    const bool finished
        = !source.stopped() && readEachModel(form, job.ModelsDir, codePage, result, [&](const Model &model) {
              for (const std::u16string &name : model.names)
                  resolver.resolveWithBumpMaps(name, bump);
          });
    if (!finished) {
        result.stopped = true;
        return;
    }
    result.problems.insert(result.problems.end(), sourceProblems.begin(), sourceProblems.end());
    const std::vector<FileProblem> unreadable = resolver.unreadableSequences();
    result.problems.insert(result.problems.end(), unreadable.begin(), unreadable.end());
    result.details.unused = unusedFiles(source, resolver, job.SourceTexturesDir);
}

} // namespace

JobResult FindUnusedTextures(JobForm &form, clltr &job)
{
    return runJob(form, job, {}, WorkFolderUse::None,
        [&](const CodePage &codePage, JobResult &result) { findUnused(form, job, codePage, result); });
}
