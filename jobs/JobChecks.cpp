/*
 * Checks a job's record before work starts and returns the first obstacle as a JobError, or an
 * empty one when nothing stands in the way. The checks run from general to specific, so the user
 * is told the most basic problem. They only look at the file system and change nothing.
 */
#include "JobChecks.h"

#include "platform/FileFacts.h"
#include "text/CodePage.h"

namespace {

// Why path cannot serve as the folder named role.
JobError folderError(const std::filesystem::path &path, FolderRole role)
{
    using Why = jobfault::BadFolder::Why;
    if (path.empty())
        return jobfault::BadFolder{role, path, Why::EmptyName};
    SystemError error;
    const std::optional<FileFacts> facts = lookAt(path, error);
    // No facts means the look itself failed; a path that does not exist still yields facts, of
    // kind Missing.
    if (!facts)
        return jobfault::CannotRead{path, error.reason};
    if (facts->kind == FileKind::Missing)
        return jobfault::BadFolder{role, path, Why::Missing};
    if (facts->kind != FileKind::Folder)
        return jobfault::BadFolder{role, path, Why::NotAFolder};
    return {};
}

bool isRegularFile(const std::filesystem::path &path)
{
    // A failed look counts as no, its reason dropped.
    SystemError error;
    const std::optional<FileFacts> facts = lookAt(path, error);
    return facts && facts->kind == FileKind::RegularFile;
}

} // namespace

JobError codePageError(const clltr &job)
{
    if (!CodePage::named(job.CodePage))
        return jobfault::UnknownCodePage{job.CodePage};
    return {};
}

JobError modelsFolderError(const clltr &job)
{
    if (JobError error = codePageError(job))
        return error;
    return folderError(job.ModelsDir, FolderRole::Models);
}

JobError texturesFolderError(const clltr &job)
{
    return folderError(job.SourceTexturesDir, FolderRole::Textures);
}

JobError copyJobError(const clltr &job)
{
    if (!isRegularFile(job.OrigListFileName))
        return jobfault::MissingOrigList{job.OrigListFileName};
    if (job.SourceTexturesDir.empty() && job.ModelsDir.empty())
        return {}; // the textures folder is not chosen yet
    if (JobError sourceError = texturesFolderError(job))
        return sourceError;
    // Compared only after the source is known to be a folder.
    if (sameFile(job.SourceTexturesDir, job.Work.textures()))
        return jobfault::SourceIsTarget{job.SourceTexturesDir};
    return {};
}
