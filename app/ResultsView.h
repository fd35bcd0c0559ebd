#pragma once

#include "JobResults.h"
#include "ResultsWording.h"
#include "clltr.h"
#include "report/JobReport.h"

#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTreeView;
class ResultsItemModel;
class ResultsProxy;

// What a finished job found, below the form: its texture names (a copy or a
// dry run), its models with their names, its problems, a page each; a filter
// box (Ctrl+F) and a state filter narrow the rows, a column header sorts
// them, Ctrl+C copies the selected rows' names one a line, a row's menu opens
// its file's folder, and the models that name the selected texture are
// listed under the page. It shows one job at a time.
class ResultsView : public QWidget {
    Q_OBJECT

public:
    using OpenFolder = std::function<void(const std::filesystem::path &folder)>;

    ResultsView(const ResultsWording &wording, OpenFolder openFolder, QWidget *parent);
    ~ResultsView() override;

    // Shows what job found, keeping report; it holds the job's per-name details.
    void showResults(const clltr &job, JobReport report);
    // Shows nothing, keeping nothing of the last job.
    void clear();

    // The current page's rows as shown (filtered and sorted).
    QTreeView *currentView() const;
    // The names of the selected rows of the current page, one a line.
    QString selectedNames() const;

    QLineEdit *Filter;
    QComboBox *States; // every state, then each state with its count
    QTabWidget *Pages;
    QLabel *UsersTitle; // the models that name the selected texture
    QListWidget *Users;

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void fitColumns(QTreeView *view);
    ResultsProxy *addPage(ResultsPage page, ResultsItemModel *rows);
    // Whether page's rows can be narrowed to a state: a copy's or a dry run's names and models.
    bool takesStates(ResultsPage page) const;
    void fillStates();
    void chooseState(std::optional<TextureState> state);
    void showCounts();
    void showUsers();
    void openSelectedFolder();
    void offerFolder();
    ResultsProxy *currentProxy() const;

    const ResultsWording &m_wording;
    const OpenFolder m_openFolder;
    std::unique_ptr<JobResults> m_results;
    QList<ResultsProxy *> m_proxies; // one a page
    std::optional<TextureState> m_state; // the state chosen, on every page that takes one
    bool m_fitting = false; // while the columns are fitted, not sized by the user
};
