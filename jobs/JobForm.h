#pragma once

#include <QString>

// The controls a job drives. The window, the command line and the tests each
// provide one. A job may call these from a worker thread.
class JobForm {
public:
    virtual ~JobForm() = default;

    // Disables the OK button, the action choice and the bump box.
    virtual void lockControls() = 0;
    // Enables them again as the chosen action allows.
    virtual void unlockControls() = 0;
    virtual void setProgressRange(int minimum, int maximum) = 0;
    virtual void setProgressPosition(int position) = 0;
    virtual bool bumpChecked() const = 0;
    // Shows a finished result (a list, a report, a folder) to the user.
    virtual void openInShell(const QString &path) = 0;
    // True once the user has asked the running job to stop.
    virtual bool cancelRequested() const { return false; }
};

// Locks the form for the lifetime of a job and returns it to its idle state
// (bar empty, controls enabled) however the job ends.
class JobControlsLock {
public:
    explicit JobControlsLock(JobForm &form) : m_form(form) { m_form.lockControls(); }
    ~JobControlsLock()
    {
        m_form.setProgressPosition(0);
        m_form.unlockControls();
    }
    JobControlsLock(const JobControlsLock &) = delete;
    JobControlsLock &operator=(const JobControlsLock &) = delete;

private:
    JobForm &m_form;
};
