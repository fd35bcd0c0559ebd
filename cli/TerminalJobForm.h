#pragma once

#include "JobForm.h"

#include <QElapsedTimer>

// The job's form on the command line: no controls to lock and nothing to
// open; progress is drawn on standard error when that is a terminal.
class TerminalJobForm : public JobForm {
public:
    TerminalJobForm();

    void lockControls() override {}
    void unlockControls() override;
    void setProgressRange(int minimum, int maximum) override;
    void setProgressPosition(int position) override;
    bool bumpChecked() const override { return m_bump; }
    void openInShell(const QString &) override {}

    void setBumpChecked(bool checked) { m_bump = checked; }

private:
    void draw(int position);

    bool m_drawing;
    bool m_bump = false;
    int m_minimum = 0;
    int m_maximum = 0;
    QElapsedTimer m_sinceDraw;
};
