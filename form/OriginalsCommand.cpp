/*
 * Asks for a textures folder, turns it into a checked job record and runs that through the window.
 * jobFor settles the question and any refusal before startJob is called, so presentEnd is reached
 * only for a job that was started.
 */
#include "OriginalsCommand.h"

#include "Captions.h"
#include "OriginalTextures.h"

#include <utility>

OriginalsCommand::OriginalsCommand(OkCommandWindow &window, WorkFolder work, const Wording &wording)
    : m_window(window)
    , m_work(std::move(work))
    , m_wording(wording)
{
}

void OriginalsCommand::run()
{
    if (m_window.jobRunning())
        return;
    const std::filesystem::path textures = m_window.chooseFolder(m_wording.text(caption::kChooseGameTextures));
    if (textures.empty())
        return;
    // The record is copied out of the optional into the lambda, because the local one ends with
    // run while the report may come later.
    if (const std::optional<clltr> job = jobFor(textures))
        m_window.startJob(*job, [this, job = *job](JobReport report) { presentEnd(job, report); });
}

std::optional<clltr> OriginalsCommand::jobFor(const std::filesystem::path &textures)
{
    clltr job = newJobRecord(kOriginalsJob, m_work);
    job.SourceTexturesDir = textures;
    JobError refusal = originalsJobError(job);
    if (refusal.is<jobfault::OrigListExists>()) {
        const std::string question = m_wording.text(
            caption::kReplaceListQuestion, {pathText(job.OrigListFileName), pathText(job.SourceTexturesDir)});
        if (!m_window.confirm(m_wording.text(caption::kReplaceList), question))
            return std::nullopt;
        job.Existing = ExistingList::Replace;
        // The user's yes changed the record, so the check runs afresh; whatever it still refuses
        // ends in the message below.
        refusal = originalsJobError(job);
    }
    if (refusal) {
        m_window.showMessage(MessageKind::Error, m_wording.text(caption::kError), m_wording.error(refusal));
        return std::nullopt;
    }
    return job;
}

void OriginalsCommand::presentEnd(const clltr &job, const JobReport &report)
{
    const JobEnd end = jobEnd(job, report, m_wording, m_wording.text(caption::kUpdateDiffering));
    m_window.showStatus(end.status, end.written, {});
    if (end.message)
        m_window.showMessage(end.message->kind, caption::kProgramName, end.message->text);
}
