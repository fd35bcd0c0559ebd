#pragma once

#include "FormServices.h"
#include "report/JobReport.h"
#include "report/Wording.h"
#include "clltr.h"

#include <QWidget>
#include <functional>
#include <memory>

class JobForm;
template <typename T> class QFutureWatcher;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class WindowJobForm;

// The program's one window: the action choice, the bump-map option, a
// progress bar and the OK button that runs the chosen action.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // workDir holds OrigTextur.txt and the results (the program's folder when empty).
    explicit TForm1(
        FormServices services = FormServices::desktop(), const QString &workDir = QString(), QWidget *parent = nullptr);
    ~TForm1() override;

    QProgressBar *ProgressBar1;
    QPushButton *Button1;
    QGroupBox *RadioGroup1;
    QCheckBox *CheckBox1;
    QLabel *Label1; // the status line: what the job does, what it did

    // 0: list the textures; 1: copy them.
    int itemIndex() const;
    void setItemIndex(int index);
    bool jobRunning() const { return m_job != nullptr; }
    const Wording &wording() const { return m_wording; }

    // Enables or disables the controls a job locks; enabling follows the action.
    void setControlsEnabled(bool enabled);
    // Shows text in the status line, wrapped, under it path, cut in the middle to
    // fit, and under that remark; the whole of it in the tool tip.
    void showStatus(const QString &text, const QString &path = QString(), const QString &remark = QString());
    // Opens a result through the desktop, noting it when that fails.
    void openResult(const QString &path);

    void RadioGroup1Click();
    void Button1Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void placeControls();
    void startJob(const clltr &job);
    void reportJobEnd(const clltr &job, const JobReport &report);
    void stopJob();

    FormServices m_services;
    QString m_workDir;
    const Wording m_wording;
    QButtonGroup *m_actions = nullptr;
    // The running job's result arrives through this child of the window: a
    // window that is gone gets no result.
    QFutureWatcher<JobReport> *m_job = nullptr;
    std::shared_ptr<WindowJobForm> m_jobForm;
    std::vector<std::filesystem::path> m_unopened; // results of the running job the desktop could not open
};
