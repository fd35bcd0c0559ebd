#pragma once

#include "FormServices.h"
#include "JobForm.h"
#include "JobRunner.h"
#include "OkCommand.h"
#include "OriginalsCommand.h"
#include "ResultsWording.h"
#include "present/Wording.h"
#include "clltr.h"
#include "report/JobReport.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class ResultsView;

// The program's one window: the action choice, the copy's options, a
// progress bar and the OK button that runs the chosen action on a thread of
// its own. It maps the controls to the OK command and the jobs and back.
class TForm1 : public QWidget, private OkCommandWindow, private JobForm {
    Q_OBJECT

public:
    // workDir holds OrigTextur.txt and the results (the program's folder when empty).
    explicit TForm1(
        FormServices services = FormServices::desktop(), const QString &workDir = QString(), QWidget *parent = nullptr);
    ~TForm1() override;

    QProgressBar *ProgressBar1;
    QPushButton *Button1;
    QPushButton *Button2; // Stop: enabled while a job runs
    QGroupBox *RadioGroup1;
    QCheckBox *CheckBox1; // the bump maps
    QCheckBox *CheckBox2; // replacing copies that differ from their sources
    QCheckBox *CheckBox3; // the textures' descriptors and the maps they name
    QLabel *Label1; // the status line: what the job does, what it did
    QPushButton *OriginalsButton; // in the status line's place when a copy was refused for want of OrigTextur.txt
    ResultsView *Results; // below the form once a job has found something

    // The action chosen: kListJob or kCopyJob.
    const JobKind &action() const override;
    void setAction(const JobKind &action);
    bool jobRunning() const override { return m_runner.running(); }

    // The OK command: checks, asks for the folders and starts the chosen job.
    void Button1Click();
    // Stop: asks the running job to stop; what it did before is shown as stopped.
    void Button2Click();
    // The OK command with models as the models folder instead of asking for
    // it: a folder dropped onto the window or given when it starts.
    void runOnFolder(const std::filesystem::path &models);
    // The action choice changed: the copy's option boxes follow it.
    void RadioGroup1Click();
    // Enables or disables the controls a job locks; enabling follows the action.
    void setControlsEnabled(bool enabled);
    // Shows text in the status line, wrapped, under it path, cut in the middle to
    // fit, and under that remark; the whole of it in the tool tip. The line
    // grows to show all of it.
    void showStatus(const std::string &text, const std::filesystem::path &path, const std::string &remark) override;
    // Shows what a finished job found below the form, the window grown to hold it.
    void showResults(const clltr &job, JobReport report) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // A folder dragged onto the window is taken as the models folder of the chosen action.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // A caption of Captions.h in the window's language.
    QString captionText(const char *caption) const;
    void createControls();
    void placeControls();
    // The status line as wide as the window and as tall as its text, the results below it.
    void layOutStatusAndResults();
    // The least height of the results below top, within the screen.
    int leastResultsHeight(int top) const;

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
    QButtonGroup *m_actions = nullptr;
    // Its calls reach the window as queued invokes, which die with the window.
    JobRunner m_runner;
    int m_barMaximum = 0; // the running job's model count, once known
    QSize m_formSize; // the form as placed, without results
    int m_statusHeight = 0; // the status line's height as placed: its least
    int m_updateBoxGap = 0; // from the status line's foot to the update box
    int m_descriptorsBoxGap = 0; // from the update box's top to the descriptors box's
    // The status shown: its text, its path (cut to fit the line) and its remark.
    QString m_statusText;
    QString m_statusPath;
    QString m_statusRemark;
};
