#include "JobChecks.h"

#include "text/CodePage.h"

namespace {

// Why path cannot serve as the folder named role.
JobError folderError(const std::filesystem::path &path, FolderRole role)
{
    using Why = jobfault::BadFolder::Why;
    if (path.empty())
        return jobfault::BadFolder{role, path, Why::EmptyName};
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return jobfault::BadFolder{role, path, Why::Missing};
    if (error)
        return jobfault::CannotRead{path, error.message()};
    if (status.type() != std::filesystem::file_type::directory)
        return jobfault::BadFolder{role, path, Why::NotAFolder};
    return {};
}

bool sameFolder(const std::filesystem::path &a, const std::filesystem::path &b)
{
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

} // namespace

JobError modelsFolderError(const clltr &job)
{
    if (!CodePage::named(job.CodePage))
        return jobfault::UnknownCodePage{job.CodePage};
    return folderError(job.ModelsDir, FolderRole::Models);
}

JobError texturesFolderError(const clltr &job)
{
    return folderError(job.SourceTexturesDir, FolderRole::Textures);
}

JobError copyJobError(const clltr &job)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(job.OrigListFileName, error))
        return jobfault::MissingOrigList{job.OrigListFileName};
    if (job.SourceTexturesDir.empty() && job.ModelsDir.empty())
        return {}; // the textures folder is not chosen yet
    if (JobError sourceError = texturesFolderError(job))
        return sourceError;
    if (sameFolder(job.SourceTexturesDir, job.Work.textures()))
        return jobfault::SourceIsTarget{job.SourceTexturesDir};
    return {};
}
