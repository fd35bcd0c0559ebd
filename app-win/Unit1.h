#pragma once

#include "CallQueue.h"
#include "FormServices.h"
#include "JobForm.h"
#include "JobRunner.h"
#include "OkCommand.h"
#include "OriginalsCommand.h"
#include "ResultsList.h"
#include "ResultsWording.h"
#include "StatusLine.h"
#include "WindowLanguage.h"
#include "present/Wording.h"
#include "clltr.h"

#include <windows.h>

#include <shellapi.h>

#include <filesystem>
#include <memory>
#include <string>

// The controls of the form, named as on the Linux window.
struct FormControls {
    HWND ProgressBar1 = nullptr;
    HWND Button1 = nullptr;
    HWND Button2 = nullptr; // Stop: enabled while a job runs
    HWND RadioGroup1 = nullptr;
    HWND ListAction = nullptr; // caption::kListAction
    HWND CopyAction = nullptr; // caption::kCopyAction
    HWND CheckBox1 = nullptr; // the bump maps
    HWND CheckBox2 = nullptr; // replacing copies that differ from their sources
    HWND CheckBox3 = nullptr; // the textures' descriptors and the maps they name
    HWND Label1 = nullptr; // the status: what the job does, what it did
    HWND OriginalsButton = nullptr; // in the status's place when a copy was refused for want of OrigTextur.txt
};

// The program's one window: the action choice, the copy's options, a
// progress bar and the OK button that runs the chosen action on a thread of
// its own. It maps the controls to the OK command and the jobs and back.
class TForm1 : private OkCommandWindow, private JobForm {
public:
    // workFolder holds the text files and the textures folder; the window speaks language.
    TForm1(HINSTANCE instance, FormServices services, std::filesystem::path workFolder, Language language);
    ~TForm1() override;
    TForm1(const TForm1 &) = delete;
    TForm1 &operator=(const TForm1 &) = delete;

    HWND handle() const { return m_window; }
    const FormControls &controls() const { return m_controls; }

    // The action chosen: kListJob or kCopyJob.
    const JobKind &action() const override;
    void setAction(const JobKind &action);
    bool jobRunning() const override { return m_runner.running(); }

    // The OK command: checks, asks for the folders and starts the chosen job.
    void Button1Click();
    // Stop (or Escape): asks the running job to stop; what it did before is shown as stopped.
    void Button2Click();
    // The OK command with models as the models folder instead of asking for
    // it: a folder dropped onto the window or given when it starts.
    void runOnFolder(const std::filesystem::path &models);
    // The action choice changed: the copy's option boxes follow it.
    void RadioGroup1Click();
    // Enables or disables the controls a job locks; enabling follows the action.
    void setControlsEnabled(bool enabled);
    // Shows text in the status, wrapped, under it path, cut in the middle to
    // fit, and under that remark.
    void showStatus(const std::string &text, const std::filesystem::path &path, const std::string &remark) override;
    // Shows what a finished job found below the form, the window grown to hold it.
    void showResults(const clltr &job, JobReport report) override;
    ResultsList &results() { return *m_results; }
    const StatusLine &status() const { return *m_status; }
    // The window's keyboard shortcuts, for the message loop: Ctrl+F, wherever
    // the focus is, to the results' filter.
    HACCEL shortcuts() const { return m_shortcuts; }

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void handleCommand(WPARAM wParam);
    // Files dropped onto the window: one folder is taken as the models folder of the chosen action.
    void handleDrop(HDROP drop);
    void createControls(HINSTANCE instance);
    // A control's place in the window's client area.
    RECT placeOf(HWND control) const;
    void fitStatus();
    void layOut(UINT dpi, const RECT *suggested);
    // The window's size for the form, with the results below it when they are shown.
    void sizeWindow(UINT dpi, const RECT *suggested);
    // The window at size, at suggested's corner or where it stands (centred
    // before the first results), kept on the screen's work area.
    void placeWindow(SIZE size, const RECT *suggested);
    void layOutResults();
    void limitSize(MINMAXINFO &limits) const;
    // A length of at96 pixels at 96 DPI at the window's DPI.
    int scaled(int at96) const;
    void resetProgress();

    // What the OK command asks of the window.
    BumpMaps bumpMaps() const override;
    DifferingTargets differingTargets() const override;
    DescriptorFiles descriptorFiles() const override;
    std::filesystem::path chooseFolder(const std::string &instruction) override;
    void showMessage(MessageKind kind, const std::string &caption, const std::string &text) override;
    bool confirm(const std::string &caption, const std::string &text) override;
    void offerOriginalsList() override;
    bool openWithDesktop(const std::filesystem::path &path) override;
    void startJob(const clltr &job, JobEnded ended) override;

    // The running job's calls, on the window's thread (see JobRunner).
    void lockControls() override;
    void unlockControls() override;
    void showSearching() override;
    void setProgressRange(int minimum, int maximum) override;
    void setProgressPosition(int position) override;
    void showCopying(const CopyProgress &progress) override;
    void openInShell(const std::filesystem::path &path) override;

    FormServices m_services;
    const Wording m_wording;
    const ResultsWording m_resultsWording;
    OkCommand m_okCommand;
    OriginalsCommand m_originalsCommand;
    HWND m_window = nullptr;
    FormControls m_controls;
    HFONT m_font = nullptr;
    HACCEL m_shortcuts = nullptr;
    std::unique_ptr<StatusLine> m_status; // over Label1
    SIZE m_formClient = {}; // the form's client area as placed (its status grown), without the results
    int m_statusLeast = 0; // the status's height as placed: its least
    std::unique_ptr<ResultsList> m_results;
    bool m_resultsShown = false;
    CallQueue m_queued; // the running job's calls, each posted as kRunQueuedCalls
    JobRunner m_runner; // stopped before the queue goes
    int m_barMaximum = 0; // the running job's model count, once known
    int m_barPosition = 0; // the running job's models told
};
