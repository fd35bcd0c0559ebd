/*
 * Runs a job's body inside its set-up and turns a refused record, a failed folder lock or a
 * standard exception into a JobReport. Control passes from the form's lock to the record check,
 * then for a writing job to the work folder lock and the clean-up of unfinished files, and last to
 * the body, which fills the report in place.
 */
#include "JobGuard.h"

#include "UnfinishedFiles.h"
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
        return jobfault::WorkFolderBusy{folder};
    case LockOutcome::Failed:
        break;
    }
    return jobfault::CannotWrite{folder, error.reason};
}

} // namespace

JobReport guardJob(
    JobForm &form, const clltr &job, WorkFolderUse use, const std::function<void(const CodePage &, JobReport &)> &body)
{
    const JobControlsLock controls(form);
    try {
        if (JobError error = job.Kind->startError(job))
            return JobReport::failedWith(std::move(error));
        // Declared outside the if so that the folder stays locked until the body has returned.
        std::optional<WorkFolderLock> lock;
        if (use == WorkFolderUse::Writes) {
            if (JobError error = lockWorkFolder(job.Work.path(), lock))
                return JobReport::failedWith(std::move(error));
            // The list's and the report's; textures/ is the copy job's to clean.
            removeUnfinishedFiles(job.Work.path(), Reach::FolderOnly, form.stopToken());
        }
        JobReport report;
        body(*CodePage::named(job.CodePage), report);
        // The body only has to set error; the ending follows from it here.
        if (report.error)
            report.ending = JobEnding::Failed;
        return report;
    } catch (const std::exception &exception) { // out of memory, mostly: the job ends, the program goes on
        return JobReport::failedWith(jobfault::Unexpected{exception.what()});
    }
}
