// The window from a job's start to its end: the results shown after every
// job however it was started.
#include "ListTextures.h"
#include "Language.h"
#include "QtPaths.h"
#include "QtTestFiles.h"
#include "QtTestWindow.h"
#include "ResultsView.h"

#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include <functional>

namespace {

// How a job is started: each way a user has.
using StartJob = std::function<void(TForm1 &form, FakeDesktop &desktop, const QString &models)>;

// The scripted run: the copy chosen and refused for want of OrigTextur.txt,
// then the list chosen, OK, the folder through the dialog.
void afterARefusedCopy(TForm1 &form, FakeDesktop &desktop, const QString &models)
{
    QTest::mouseClick(form.RadioGroup1->findChildren<QRadioButton *>()[1], Qt::LeftButton);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::mouseClick(form.RadioGroup1->findChildren<QRadioButton *>()[0], Qt::LeftButton);
    desktop.answers = QStringList{models};
    QTest::keyClick(&form, Qt::Key_Return);
}

void byDrop(TForm1 &form, FakeDesktop &, const QString &models)
{
    QVERIFY(dropOnto(&form, {QUrl::fromLocalFile(models)}));
}

void byGivenFolder(TForm1 &form, FakeDesktop &, const QString &models)
{
    form.runOnFolder(toPath(models));
}

} // namespace

Q_DECLARE_METATYPE(StartJob)

class TestWindowFlow : public WindowTest {
    Q_OBJECT

    // The results below the form, on screen, tall enough for their rows, and
    // the current page showing its first row.
    void checkResultsShown(int rows)
    {
        ResultsView *results = m_form->Results;
        QVERIFY(results->isVisible());
        QVERIFY(results->height() >= results->minimumSizeHint().height());
        QVERIFY(m_form->rect().contains(results->geometry()));
        QVERIFY(results->y() > m_form->Label1->geometry().bottom());
        QTreeView *view = results->currentView();
        QCOMPARE(view->model()->rowCount(), rows);
        QVERIFY(view->isVisible());
        const QRect first = view->visualRect(view->model()->index(0, 0));
        QVERIFY(view->viewport()->rect().contains(first));
        QVERIFY(view->viewport()->height() >= 3 * first.height()); // a few rows, not a cut strip
    }

private slots:
    void initTestCase() { installLanguage(*QCoreApplication::instance(), Language::Russian); }
    void init() { QVERIFY(openForm()); }
    void cleanup() { m_form.reset(); }

    void resultsShowAfterEveryFastJob_data()
    {
        QTest::addColumn<StartJob>("start");
        QTest::newRow("OK after a refused copy") << StartJob(afterARefusedCopy);
        QTest::newRow("dropped folder") << StartJob(byDrop);
        QTest::newRow("folder given") << StartJob(byGivenFolder);
    }

    // Many fast jobs in a row; after each the window system answers the
    // window's growth late, with the bare form's size, as one that is busy
    // does: the results take their room again, whatever comes in between.
    void resultsShowAfterEveryFastJob()
    {
        QFETCH(StartJob, start);
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"a", "b"}));
        const QSize bareForm = m_form->size();
        for (int job = 0; job < 12; ++job) {
            start(*m_form, m_desktop, m_modelsDir->path());
            QTRY_VERIFY(idle());
            checkResultsShown(1);
            const QSize grown = m_form->size();
            QVERIFY(grown.height() > bareForm.height());
            m_form->windowHandle()->resize(bareForm); // the late answer
            QTRY_VERIFY(m_form->height() >= m_form->minimumHeight());
            checkResultsShown(1);
        }
        QCOMPARE(m_desktop.opened.size(), 12);
    }
};

QTEST_MAIN(TestWindowFlow)
#include "tst_window_flow.moc"
