#pragma once

#include "present/JobEnd.h"
#include "present/Wording.h"
#include "WorkFolder.h"
#include "clltr.h"
#include "report/JobReport.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the OK command asks of the window it runs in. Each window maps these
// to its own controls, dialogs and thread; texts are UTF-8.
class OkCommandWindow {
public:
    using JobEnded = std::function<void(JobReport report)>;

    virtual ~OkCommandWindow() = default;

    // The action chosen: kListJob or kCopyJob.
    virtual const JobKind &action() const = 0;
    // Whether the bump box is ticked.
    virtual BumpMaps bumpMaps() const = 0;
    // Whether the box to update differing files is ticked.
    virtual DifferingTargets differingTargets() const = 0;
    // Whether the box to take the textures' descriptors is ticked.
    virtual DescriptorFiles descriptorFiles() const = 0;
    virtual bool jobRunning() const = 0;
    // Lets the user pick a folder; empty when cancelled.
    virtual std::filesystem::path chooseFolder(const std::string &instruction) = 0;
    virtual void showMessage(MessageKind kind, const std::string &caption, const std::string &text) = 0;
    // Asks a question to be answered yes or no; true for yes.
    virtual bool confirm(const std::string &caption, const std::string &text) = 0;
    // Shows, where the status is, the button that makes the list of original
    // textures, until the next job starts: a copy was refused for want of one.
    virtual void offerOriginalsList() = 0;
    // Opens a result the way the desktop opens it; false when it could not.
    virtual bool openWithDesktop(const std::filesystem::path &path) = 0;
    // Locks the controls and runs job on a thread of its own; ended is called
    // on the window's thread once the job has ended, unless the window
    // stopped it first.
    virtual void startJob(const clltr &job, JobEnded ended) = 0;
    // Shows text in the status line, under it path, under that remark.
    virtual void showStatus(const std::string &text, const std::filesystem::path &path, const std::string &remark) = 0;
    // Shows what a finished or stopped job found (its report holds the
    // per-name details), keeping the report.
    virtual void showResults(const clltr &job, JobReport report) = 0;
};

// Whether the copy's option boxes (the bump maps, updating differing files, the descriptors)
// count for action: only the copy takes them; for the list they are cleared
// and greyed.
bool takesCopyOptions(const JobKind &action);

// The OK command (Button1Click) of either window: checks what the chosen
// action needs, asks for its folders, starts the job, and presents its end.
class OkCommand {
public:
    // Jobs work in work; window and wording outlive the command.
    OkCommand(OkCommandWindow &window, WorkFolder work, const Wording &wording);

    // One click of OK: a copy without OrigTextur.txt is refused before any
    // dialog, the window offering to make the list; then the models folder is asked for and, for a copy, the
    // textures folder, which is checked. A cancelled dialog or a refusal
    // ends the click with nothing started.
    void run();
    // The same with models as the models folder instead of asking for it: a
    // folder dropped onto the window, or given when it starts.
    void runOn(const std::filesystem::path &models);
    // A result the running job asks to show: opened through the window, and
    // named in the job's final status when the desktop could not open it.
    void openResult(const std::filesystem::path &path);
    // A folder the user asked to see (from the results): opened through the
    // window, and a warning naming it when the desktop could not open it.
    void openFolder(const std::filesystem::path &folder);

private:
    // run or runOn: models is asked for when not given.
    void runWith(std::optional<std::filesystem::path> models);
    // Asks for a folder with the instruction caption, in the window's language.
    std::filesystem::path chooseFolder(const char *caption);
    // Shows error as a refusal; true when there is one.
    bool refused(const JobError &error);
    void start(const clltr &job);
    // The status line with what the job warns of, the results of a finished
    // or stopped job and, for an error, a message box.
    void presentEnd(const clltr &job, JobReport report);

    OkCommandWindow &m_window;
    const WorkFolder m_work;
    const Wording &m_wording;
    std::vector<Wording::Unopened> m_unopened; // results of the running job the desktop could not open
};
