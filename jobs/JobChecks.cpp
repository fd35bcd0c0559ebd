#include "JobChecks.h"

#include "CodePage.h"
#include "platform/CodePageTable.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

// Why path cannot serve as the folder named role.
JobError folderError(const std::filesystem::path &path, const char *role)
{
    if (path.empty())
        return {JobError::Kind::EmptyFolderName, {}, role, {}};
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return {JobError::Kind::MissingFolder, path, role, {}};
    if (error)
        return {JobError::Kind::CannotRead, path, role, error.message()};
    if (status.type() != std::filesystem::file_type::directory)
        return {JobError::Kind::NotAFolder, path, role, {}};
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
        return {JobError::Kind::UnknownCodePage, {}, job.CodePage,
            fmt::format("{}", fmt::join(eightBitCodePageNames(), ", "))};
    return folderError(job.ModelsDir, "models");
}

JobError texturesFolderError(const clltr &job)
{
    return folderError(job.SourceTexturesDir, "textures");
}

JobError copyJobError(const clltr &job)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(job.OrigListFileName, error))
        return {JobError::Kind::MissingOrigList, job.OrigListFileName, {}, {}};
    if (job.SourceTexturesDir.empty() && job.ModelsDir.empty())
        return {}; // the textures folder is not chosen yet
    if (JobError sourceError = texturesFolderError(job))
        return sourceError;
    if (sameFolder(job.SourceTexturesDir, job.TargetTexturesDir))
        return {JobError::Kind::SourceIsTarget, job.SourceTexturesDir, {}, {}};
    return {};
}
