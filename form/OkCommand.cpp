/*
 * Takes one click from the window's choices to a started job, and later presents that job's end.
 * run and runOn share runWith, which builds the record, checks it and fills in the folders before
 * start hands it over. While the job runs, openResult collects in m_unopened what the desktop
 * could not open, and presentEnd adds that to the final status.
 */
#include "OkCommand.h"

#include "Captions.h"
#include "CopyTextures.h"
#include "JobChecks.h"
#include "text/NameText.h"

#include <fmt/ranges.h>

#include <utility>

// Kinds are told apart by address, so action must be the kCopyJob object itself; an equal copy
// would not count.
bool takesCopyOptions(const JobKind &action)
{
    return &action == &kCopyJob;
}

OkCommand::OkCommand(OkCommandWindow &window, WorkFolder work, const Wording &wording)
    : m_window(window)
    , m_work(std::move(work))
    , m_wording(wording)
{
}

void OkCommand::run()
{
    runWith(std::nullopt);
}

void OkCommand::runOn(const std::filesystem::path &models)
{
    runWith(models);
}

void OkCommand::runWith(std::optional<std::filesystem::path> models)
{
    if (m_window.jobRunning())
        return;
    clltr job = newJobRecord(m_window.action(), m_work);
    job.Bump = m_window.bumpMaps();
    job.Differing = m_window.differingTargets();
    job.Descriptors = m_window.descriptorFiles();
    job.Details = Detail::PerName; // the window shows what the job found
    if (job.Kind == &kCopyJob) {
        const JobError refusal = copyJobError(job);
        if (refusal.is<jobfault::MissingOrigList>())
            m_window.offerOriginalsList(); // beside the refusal, which is as it was
        if (refused(refusal))
            return;
    }
    // A folder given by runOn skips the dialog, but an empty one ends the click just as a
    // cancelled dialog does.
    job.ModelsDir = models ? *models : chooseFolder(caption::kChooseModels);
    if (job.ModelsDir.empty())
        return;
    if (job.Kind == &kCopyJob) {
        job.SourceTexturesDir = chooseFolder(caption::kChooseTextures);
        // The record is checked again because the first check ran before the folders were chosen.
        // A cancelled dialog leaves before that check, so it shows no error.
        if (job.SourceTexturesDir.empty() || refused(copyJobError(job)))
            return;
    }
    start(job);
}

std::filesystem::path OkCommand::chooseFolder(const char *caption)
{
    return m_window.chooseFolder(m_wording.text(caption));
}

bool OkCommand::refused(const JobError &error)
{
    if (error)
        m_window.showMessage(MessageKind::Error, m_wording.text(caption::kError), m_wording.error(error));
    return bool(error);
}

void OkCommand::start(const clltr &job)
{
    // Emptied before the job starts, so that results left from the last job are not named in this
    // one's status.
    m_unopened.clear();
    // The lambda keeps its own copy of job, since the record in runWith is gone by the time a
    // later end is presented.
    m_window.startJob(job, [this, job](JobReport report) { presentEnd(job, std::move(report)); });
}

void OkCommand::openResult(const std::filesystem::path &path)
{
    if (!m_window.openWithDesktop(path))
        m_unopened.push_back(
            {path, path == m_work.textures() ? Wording::Unopened::Is::Folder : Wording::Unopened::Is::File});
}

void OkCommand::openFolder(const std::filesystem::path &folder)
{
    if (!m_window.openWithDesktop(folder))
        m_window.showMessage(MessageKind::Warning, caption::kProgramName,
            m_wording.cannotOpen({{folder, Wording::Unopened::Is::Folder}}) + "\n" + pathText(folder));
}

void OkCommand::presentEnd(const clltr &job, JobReport report)
{
    const JobEnd end = jobEnd(job, report, m_wording, m_wording.text(caption::kUpdateDiffering));
    // Under the status, what the job warns of, then what the desktop could not open: all in the window.
    std::vector<std::string> remarks = end.warnings;
    if (const std::string unopened = m_wording.cannotOpen(m_unopened); !unopened.empty())
        remarks.push_back(unopened);
    m_window.showStatus(end.status, end.written, fmt::format("{}", fmt::join(remarks, "\n")));
    if (report.ending != JobEnding::Failed) // a stopped job's too: what it did before the stop
        m_window.showResults(job, std::move(report)); // the last use of it here
    if (end.message)
        m_window.showMessage(end.message->kind, caption::kProgramName, end.message->text);
}
