// The OK command and the action choice, and what the OK command asks of the
// window: the controls' states, the desktop's dialogs and the job's thread.
#include "Unit1.h"

#include "CopyTextures.h"
#include "ListTextures.h"
#include "WideText.h"

#include <utility>

namespace {

bool isChecked(HWND button)
{
    return ::SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void setChecked(HWND button, bool checked)
{
    ::SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

} // namespace

const JobKind &TForm1::action() const
{
    return isChecked(m_controls.CopyAction) ? kCopyJob : kListJob;
}

void TForm1::setAction(const JobKind &action)
{
    setChecked(m_controls.ListAction, &action == &kListJob);
    setChecked(m_controls.CopyAction, &action == &kCopyJob);
    RadioGroup1Click();
}

BumpMaps TForm1::bumpMaps() const
{
    return isChecked(m_controls.CheckBox1) ? BumpMaps::Include : BumpMaps::Skip;
}

DifferingTargets TForm1::differingTargets() const
{
    return isChecked(m_controls.CheckBox2) ? DifferingTargets::Replace : DifferingTargets::Keep;
}

DescriptorFiles TForm1::descriptorFiles() const
{
    return isChecked(m_controls.CheckBox3) ? DescriptorFiles::Include : DescriptorFiles::Skip;
}

void TForm1::RadioGroup1Click()
{
    for (HWND option : {m_controls.CheckBox1, m_controls.CheckBox2, m_controls.CheckBox3}) {
        if (!takesCopyOptions(action()))
            setChecked(option, false);
        ::EnableWindow(option, takesCopyOptions(action()));
    }
}

void TForm1::setControlsEnabled(bool enabled)
{
    for (HWND control : {m_controls.Button1, m_controls.RadioGroup1, m_controls.ListAction, m_controls.CopyAction})
        ::EnableWindow(control, enabled);
    for (HWND option : {m_controls.CheckBox1, m_controls.CheckBox2, m_controls.CheckBox3})
        ::EnableWindow(option, enabled && takesCopyOptions(action()));
}

void TForm1::Button1Click()
{
    m_okCommand.run();
}

void TForm1::Button2Click()
{
    m_runner.requestStop();
    ::EnableWindow(m_controls.Button2, FALSE); // taken: the job ends as soon as it can
}

void TForm1::runOnFolder(const std::filesystem::path &models)
{
    m_okCommand.runOn(models);
}

void TForm1::handleDrop(HDROP drop)
{
    const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    std::wstring name(count == 1 ? ::DragQueryFileW(drop, 0, nullptr, 0) + 1 : 0, L'\0');
    if (!name.empty())
        name.resize(::DragQueryFileW(drop, 0, name.data(), static_cast<UINT>(name.size())));
    ::DragFinish(drop);
    std::error_code unknown;
    if (!name.empty() && std::filesystem::is_directory(name, unknown))
        runOnFolder(name); // which starts no second job while one runs
}

std::filesystem::path TForm1::chooseFolder(const std::string &instruction)
{
    return m_services.chooseFolder(m_window, wideText(instruction));
}

void TForm1::showMessage(MessageKind kind, const std::string &caption, const std::string &text)
{
    m_services.showMessage(m_window, kind, wideText(caption), wideText(text));
}

bool TForm1::confirm(const std::string &caption, const std::string &text)
{
    return m_services.confirm(m_window, wideText(caption), wideText(text));
}

void TForm1::offerOriginalsList()
{
    ::ShowWindow(m_controls.Label1, SW_HIDE);
    ::ShowWindow(m_controls.OriginalsButton, SW_SHOW);
}

bool TForm1::openWithDesktop(const std::filesystem::path &path)
{
    return m_services.openInShell(path);
}

void TForm1::startJob(const clltr &job, JobEnded ended)
{
    // Locked here at once, so that no second click slips in before the job's own lock arrives.
    setControlsEnabled(false);
    ::ShowWindow(m_controls.OriginalsButton, SW_HIDE); // the status is the job's again
    ::ShowWindow(m_controls.Label1, SW_SHOW);
    m_results->clear(); // nothing of the last job stays
    m_barMaximum = 0;
    m_barPosition = 0;
    m_runner.start(job, std::move(ended));
    ::EnableWindow(m_controls.Button2, m_runner.running());
}
