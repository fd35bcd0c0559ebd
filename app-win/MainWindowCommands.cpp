// The OK command and the action choice: what the Linux window's Button1Click
// and RadioGroup1Click do, on the core's checks and jobs.
#include "MainWindow.h"

#include "JobChecks.h"
#include "JobGuard.h"
#include "WideText.h"

namespace {

const std::wstring kErrorCaption = L"Ошибка";
const std::wstring kReportCaption = L"Kelvarn";
const std::wstring kChooseModels = L"Выберите папку с моделями";
const std::wstring kChooseTextures = L"Выберите папку textures";

bool isChecked(HWND button)
{
    return ::SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void setChecked(HWND button, bool checked)
{
    ::SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

} // namespace

JobKind MainWindow::action() const
{
    // With neither button checked the answer is List.
    return isChecked(m_controls.CopyAction) ? JobKind::Copy : JobKind::List;
}

void MainWindow::setAction(JobKind action)
{
    setChecked(m_controls.ListAction, action == JobKind::List);
    setChecked(m_controls.CopyAction, action == JobKind::Copy);
    // BM_SETCHECK sends no click notification, so the bump box is brought into line here.
    RadioGroup1Click();
}

void MainWindow::RadioGroup1Click()
{
    // Cleared as well as disabled, so that the option does not come back checked when Copy is
    // chosen again.
    if (action() == JobKind::List)
        setChecked(m_controls.CheckBox1, false);
    ::EnableWindow(m_controls.CheckBox1, action() == JobKind::Copy);
}

void MainWindow::setControlsEnabled(bool enabled)
{
    // CheckBox1 is left out of the loop because enabling it also depends on the action.
    for (HWND control : {m_controls.Button1, m_controls.RadioGroup1, m_controls.ListAction, m_controls.CopyAction})
        ::EnableWindow(control, enabled);
    ::EnableWindow(m_controls.CheckBox1, enabled && action() == JobKind::Copy);
}

void MainWindow::Button1Click()
{
    // The runner holds one thread, so a click during a job is ignored.
    if (jobRunning())
        return;
    const JobKind chosen = action();
    clltr job = newJobRecord(chosen, WorkFolder(m_workFolder));
    job.Bump = isChecked(m_controls.CheckBox1) ? BumpMaps::Include : BumpMaps::Skip;
    if (chosen == JobKind::Copy) {
        // A first check before any folder is asked for; the same check runs again once both
        // folders are filled in.
        if (const JobError error = copyJobError(job))
            return showError(error);
    }
    job.ModelsDir = m_services.chooseFolder(m_window, kChooseModels);
    // An empty path means the dialog was cancelled. Nothing is locked or started yet, so returning
    // is enough.
    if (job.ModelsDir.empty())
        return;
    if (chosen == JobKind::List)
        return startJob(job);
    job.SourceTexturesDir = m_services.chooseFolder(m_window, kChooseTextures);
    if (job.SourceTexturesDir.empty())
        return;
    if (const JobError error = copyJobError(job))
        return showError(error);
    startJob(job);
}

void MainWindow::showError(const JobError &error)
{
    m_services.showMessage(m_window, MessageKind::Error, kErrorCaption, wideText(m_wording.error(error)));
}

void MainWindow::startJob(const clltr &job)
{
    // Locked here at once, so that no second click slips in before the job's own lock arrives.
    setControlsEnabled(false);
    // Kept for finishJob(), which words the end by the job as it was started, whatever the
    // controls say by then.
    m_runningJob = job;
    m_barMaximum = 0;
    m_unopened.clear();
    m_channel = std::make_shared<JobChannel>();
    // The thread works on its own copy of job and shares the channel, so it reads none of the
    // window's members.
    m_runner.start(
        m_window, [job](JobForm &form) { return RunJob(form, job); }, m_channel);
}

void MainWindow::finishJob()
{
    // This joins the thread, so the channel can be let go right after.
    const JobReport report = m_runner.finish();
    m_channel.reset();
    const JobEnd end = jobEnd(m_runningJob, report, m_wording);
    // The status is set first, since a message box holds this call until it is answered.
    showStatus(end.status, end.written, m_wording.cannotOpen(m_unopened));
    if (end.message)
        m_services.showMessage(m_window, end.message->kind, kReportCaption, wideText(end.message->text));
}
