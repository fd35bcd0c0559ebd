#pragma once

#include "FormServices.h"
#include "JobChannel.h"
#include "JobEnd.h"
#include "JobRunner.h"
#include "report/Wording.h"
#include "clltr.h"

#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The controls of the form, named as on the Linux window.
struct FormControls {
    HWND ProgressBar1 = nullptr;
    HWND Button1 = nullptr;
    HWND RadioGroup1 = nullptr;
    HWND ListAction = nullptr; // "Вывести список текстур"
    HWND CopyAction = nullptr; // "Копировать текстуры"
    HWND CheckBox1 = nullptr;
    HWND Label1 = nullptr; // the status: what the job does, what it did
};

// The program's one window: the action choice, the bump-map option, a
// progress bar and the OK button that runs the chosen action on a thread of
// its own. It maps the controls to the core's calls and back; the rules are
// the core's.
class MainWindow {
public:
    // workFolder holds the text files and the textures folder.
    MainWindow(HINSTANCE instance, FormServices services, std::filesystem::path workFolder);
    ~MainWindow();
    MainWindow(const MainWindow &) = delete;
    MainWindow &operator=(const MainWindow &) = delete;

    HWND handle() const { return m_window; }
    const FormControls &controls() const { return m_controls; }

    // The action chosen: JobKind::List or JobKind::Copy.
    JobKind action() const;
    void setAction(JobKind action);
    bool jobRunning() const { return m_runner.running(); }

    // The OK command: checks, asks for the folders and starts the chosen job.
    void Button1Click();
    // The action choice changed: the bump box follows it.
    void RadioGroup1Click();
    // Enables or disables the controls a job locks; enabling follows the action.
    void setControlsEnabled(bool enabled);
    // Shows text in the status, wrapped, under it path, cut in the middle to
    // fit, and under that remark.
    void showStatus(const std::string &text, const std::filesystem::path &path = {}, const std::string &remark = {});

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool handleJobMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void handleCommand(WPARAM wParam);
    void createControls(HINSTANCE instance);
    void layOut(UINT dpi, const RECT *suggested);
    void resetProgress();
    void showProgress(int position);
    void openResults();
    void startJob(const clltr &job);
    void finishJob();
    void showError(const JobError &error);

    FormServices m_services;
    std::filesystem::path m_workFolder;
    const Wording m_wording;
    HWND m_window = nullptr;
    FormControls m_controls;
    HFONT m_font = nullptr;
    std::shared_ptr<JobChannel> m_channel;
    JobRunner m_runner;
    clltr m_runningJob;
    int m_barMaximum = 0; // the running job's model count, once known
    std::vector<std::filesystem::path> m_unopened; // results of the running job the desktop could not open
};
