// The OK command and the action choice: what the Linux window's Button1Click
// and RadioGroup1Click do, on the core's checks and jobs.
#include "MainWindow.h"

#include "CodePage.h"
#include "CopyTextures.h"
#include "JobChecks.h"
#include "ListTextures.h"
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

Action MainWindow::action() const
{
    return isChecked(m_controls.CopyAction) ? Action::CopyTextures : Action::ListTextures;
}

void MainWindow::setAction(Action action)
{
    setChecked(m_controls.ListAction, action == Action::ListTextures);
    setChecked(m_controls.CopyAction, action == Action::CopyTextures);
    RadioGroup1Click();
}

void MainWindow::RadioGroup1Click()
{
    if (action() == Action::ListTextures)
        setChecked(m_controls.CheckBox1, false);
    ::EnableWindow(m_controls.CheckBox1, action() == Action::CopyTextures);
}

void MainWindow::setControlsEnabled(bool enabled)
{
    for (HWND control : {m_controls.Button1, m_controls.RadioGroup1, m_controls.ListAction, m_controls.CopyAction})
        ::EnableWindow(control, enabled);
    ::EnableWindow(m_controls.CheckBox1, enabled && action() == Action::CopyTextures);
}

void MainWindow::Button1Click()
{
    if (jobRunning())
        return;
    clltr job = newJobRecord(m_workFolder, CodePage::defaultName());
    const Action chosen = action();
    if (chosen == Action::CopyTextures) {
        if (const JobError error = copyJobError(job))
            return showError(error);
    }
    job.ModelsDir = m_services.chooseFolder(m_window, kChooseModels);
    if (job.ModelsDir.empty())
        return;
    if (chosen == Action::ListTextures)
        return startJob(std::move(job), chosen);
    job.SourceTexturesDir = m_services.chooseFolder(m_window, kChooseTextures);
    if (job.SourceTexturesDir.empty())
        return;
    if (const JobError error = copyJobError(job))
        return showError(error);
    startJob(std::move(job), chosen);
}

void MainWindow::showError(const JobError &error)
{
    m_services.showMessage(m_window, MessageKind::Error, kErrorCaption, wideText(m_wording.error(error)));
}

void MainWindow::startJob(clltr job, Action action)
{
    // Locked here at once, so that no second click slips in before the job's own lock arrives.
    setControlsEnabled(false);
    m_runningAction = action;
    m_barMaximum = 0;
    m_unopened.clear();
    m_channel = std::make_shared<JobChannel>();
    const BumpMaps bumpMaps = isChecked(m_controls.CheckBox1) ? BumpMaps::Include : BumpMaps::Skip;
    m_runner.start(
        m_window,
        [job = std::move(job), action](JobForm &form) mutable {
            return action == Action::ListTextures ? ListTextures(form, job) : CopyTextures(form, job);
        },
        bumpMaps, m_channel);
}

void MainWindow::finishJob()
{
    const JobResult result = m_runner.finish();
    m_channel.reset();
    const JobEnd end = jobEnd(result, m_runningAction, m_workFolder, m_wording);
    showStatus(end.status, end.written, m_wording.cannotOpen(m_unopened));
    if (end.message)
        m_services.showMessage(m_window, end.message->kind, kReportCaption, wideText(end.message->text));
}
