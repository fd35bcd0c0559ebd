#include "JobGuard.h"

#include "JobChecks.h"
#include "platform/WorkFolderLock.h"

#include <exception>

namespace {

JobError lockWorkFolder(const std::filesystem::path &folder, std::optional<WorkFolderLock> &lock)
{
    SystemError error;
    switch (WorkFolderLock::take(folder, lock, error)) {
    case LockOutcome::Taken:
        return {};
    case LockOutcome::HeldByAnotherJob:
        return {JobError::Kind::WorkFolderBusy, folder, {}, {}};
    case LockOutcome::Failed:
        break;
    }
    return {JobError::Kind::CannotWrite, folder, {}, error.reason};
}

} // namespace

JobResult runJob(JobForm &form, const clltr &job, const std::filesystem::path &outputFile, WorkFolderUse use,
    const std::function<void(const CodePage &, JobResult &)> &body)
{
    const JobControlsLock controls(form);
    JobResult result;
    result.outputFile = outputFile;
    try {
        if ((result.error = modelsFolderError(job)))
            return result;
        std::optional<WorkFolderLock> lock;
        if (use == WorkFolderUse::Writes && (result.error = lockWorkFolder(outputFile.parent_path(), lock)))
            return result;
        body(*CodePage::named(job.CodePage), result);
    } catch (const std::exception &exception) { // out of memory, mostly: the job ends, the program goes on
        result.error = {JobError::Kind::Unexpected, {}, {}, exception.what()};
    }
    return result;
}
