/*
 * Lists the textures below a folder under the names a model would use for them, and either writes
 * that list to a file or leaves it in the report alone. MakeOriginalsList runs makeList under
 * guardJob; makeList checks the job, has findNames walk the folder to fill the names and problems,
 * and goes on to write only for kOriginalsJob. Both job kinds share these functions, which tell
 * them apart by comparing job.Kind with the address of kOriginalsJob.
 */
#include "OriginalTextures.h"

#include "JobChecks.h"
#include "JobGuard.h"
#include "copy/SourceIndex.h"
#include "platform/FileFacts.h"
#include "present/JsonReportWriter.h"
#include "present/Wording.h"
#include "scan/FolderWalk.h"
#include "text/NameText.h"
#include "text/TextFileWriter.h"

#include <unordered_set>

namespace {

// The ".dds" or ".seq" a texture file's name ends with, in any letter case: four characters.
constexpr std::size_t kExtensionLength = 4;

// Tests by a round trip: a character the code page lacks does not come back the same from encoding
// and decoding, so the two texts differ.
bool holds(const CodePage &codePage, const std::u16string &text)
{
    return codePage.decode(codePage.encode(text)) == text;
}

// The names of the texture files below root, each once, in the walk's order;
// the files whose names the code page cannot hold go to problems. False when stopped.
bool findNames(const std::filesystem::path &root, const CodePage &codePage, std::stop_token stop,
    OriginalsPart &originals, std::vector<Problem> &problems, int &textureFiles)
{
    std::unordered_set<std::u16string> seen;
    const auto problem = [&problems](Problem each) { problems.push_back(std::move(each)); };
    return walkFolders(
        root, LinksFollowed::WithinRoot, codePage, stop,
        [&](const std::filesystem::path &relative, const FolderListing &listing) {
            const std::u16string folder = relativePathText(relative, codePage, u'\\');
            for (const std::filesystem::path &file : listing.files) {
                if (!isTextureFile(file))
                    continue;
                // Counted before the name is tested or compared with earlier ones, so zero means
                // that no texture file was met, not that no name could be listed.
                ++textureFiles;
                std::u16string name = nameText(file, codePage);
                // Folder "act" and file "foo.dds" give "act\foo". Cutting four characters relies
                // on isTextureFile having accepted the name.
                name.resize(name.size() - kExtensionLength);
                if (!folder.empty())
                    name = folder + u'\\' + name;
                // The code page is tested first, so an unencodable name is reported for each file
                // that has it, while "foo.dds" and "foo.seq" add "foo" once. The comparison is
                // exact: names that differ in letter case both stay.
                if (!holds(codePage, name))
                    problem({Problem::Kind::UnencodableName, root / relative / file, codePage.name()});
                else if (seen.insert(name).second)
                    originals.names.push_back(std::move(name));
            }
        },
        problem);
}

// The list's file, when kOriginalsJob writes it.
std::filesystem::path writtenList(const clltr &job)
{
    return job.OrigListFileName;
}

void makeList(JobForm &form, const clltr &job, const CodePage &codePage, JobReport &report)
{
    if ((report.error = originalsJobError(job)))
        return;
    OriginalsPart &originals = report.partToFill<OriginalsPart>();
    int textureFiles = 0;
    // A stopped walk leaves before the writer is made, so a partial list never reaches the disk.
    if (!findNames(job.SourceTexturesDir, codePage, form.stopToken(), originals, report.problems, textureFiles)) {
        report.ending = JobEnding::Stopped;
        return;
    }
    if (textureFiles == 0)
        report.cautions.push_back({Caution::Kind::NoTextureFiles, job.SourceTexturesDir, 0, {}});
    if (job.Kind != &kOriginalsJob)
        return;
    TextFileWriter list(job.OrigListFileName, codePage);
    if ((report.error = list.open()))
        return;
    list.writeLines(originals.names);
    report.error = list.commit();
}

std::string originalsCounts(const Wording &wording, const JobReport &report)
{
    return wording.text("%1 texture names listed", {std::to_string(report.part<OriginalsPart>().names.size())});
}

void noSections(JsonReportWriter &, const JobReport &)
{
}

nlohmann::ordered_json noFigures(const JobReport &)
{
    return nlohmann::ordered_json::object();
}

} // namespace

JobError originalsJobError(const clltr &job)
{
    if (JobError error = codePageError(job))
        return error;
    if (JobError error = texturesFolderError(job))
        return error;
    // The disk is looked at only when a list would be written and may not replace another.
    if (job.Kind != &kOriginalsJob || job.Existing == ExistingList::Replace)
        return {};
    SystemError error;
    const std::optional<FileFacts> list = lookAt(job.OrigListFileName, error);
    if (!list)
        return jobfault::CannotRead{job.OrigListFileName, error.reason};
    // A missing file is a kind of its own, so the empty result above means that the path could not
    // be examined. Whatever else stands there, even a folder, blocks the job.
    if (list->kind != FileKind::Missing)
        return jobfault::OrigListExists{job.OrigListFileName};
    return {};
}

JobReport MakeOriginalsList(JobForm &form, const clltr &job)
{
    const WorkFolderUse use = job.Kind == &kOriginalsJob ? WorkFolderUse::Writes : WorkFolderUse::None;
    return guardJob(
        form, job, use, [&](const CodePage &codePage, JobReport &report) { makeList(form, job, codePage, report); });
}

const JobKind kOriginalsJob{
    .name = "originals",
    .run = MakeOriginalsList,
    .counts = originalsCounts,
    .sections = noSections,
    .figures = noFigures,
    // Its textures folder is checked with the list, once the work folder is locked.
    .startError = codePageError,
    .output = JobOutput::List,
    .outputPlace = writtenList,
    .input = JobInput::TexturesOnly,
};

// Sets no output or outputPlace, because makeList returns for this kind before it makes the
// writer.
const JobKind kOriginalsPrintedJob{
    .name = "originals",
    .run = MakeOriginalsList,
    .counts = originalsCounts,
    .sections = noSections,
    .figures = noFigures,
    .startError = codePageError,
    .input = JobInput::TexturesOnly,
};
