// The window from a job's start to its end: the results shown after every
// job however it was started.
#include "CopyTextures.h"
#include "ListTextures.h"
#include "Language.h"
#include "QtPaths.h"
#include "QtTestFiles.h"
#include "QtTestWindow.h"
#include "ResultsView.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QWindow>

#include <QElapsedTimer>
#include <QFile>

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

// A file of size bytes that takes no room on the disk (a hole), which reads as zeros.
void writeHole(const QString &path, qint64 size)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
}

// A model file far larger than any job could read before a test times out.
void writeEndlessModel(const QString &path)
{
    writeHole(path, qint64(1) << 40);
}

// How Stop is pressed.
enum class Press { Click, Escape };

} // namespace

Q_DECLARE_METATYPE(StartJob)
Q_DECLARE_METATYPE(Press)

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

    // Starts the chosen action on m.ogf (naming a, found in the textures
    // folder) and, after it, a model that never ends; waits until m.ogf has
    // been read, then presses Stop as press says, starting pressed.
    void stopAfterTheFirstModel(Press press, QElapsedTimer &pressed)
    {
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"a"}));
        writeEndlessModel(m_modelsDir->filePath("z.ogf"));
        const QString source = m_programDir->filePath("source");
        writeFile(source, "a.dds", "aaaa");
        writeFile(m_programDir->path(), "OrigTextur.txt", "");
        m_desktop.answers = QStringList{m_modelsDir->path(), source};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QVERIFY(m_form->jobRunning());
        QVERIFY(m_form->Button2->isEnabled());
        QTRY_VERIFY(m_form->ProgressBar1->value() >= 1);
        pressed.start();
        if (press == Press::Click)
            QTest::mouseClick(m_form->Button2, Qt::LeftButton);
        else
            QTest::keyClick(m_form.get(), Qt::Key_Escape);
        QVERIFY(!m_form->Button2->isEnabled());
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

    // Stop sits to the right of OK, at its height, enabled only while a job
    // runs; the Part's controls keep their places and states.
    void stopSitsBesideOkWhileAJobRuns()
    {
        QCOMPARE(m_form->Button2->text(), QStringLiteral("Стоп"));
        QVERIFY(!m_form->Button2->isEnabled());
        const QRect ok = m_form->Button1->geometry();
        const QRect stop = m_form->Button2->geometry();
        QCOMPARE(stop.top(), ok.top());
        QCOMPARE(stop.size(), ok.size());
        QVERIFY(stop.left() > ok.right());
        QVERIFY(m_form->rect().contains(stop));
        QVERIFY(stop.width() >= m_form->Button2->sizeHint().width());
        QVERIFY(ok.left() > m_form->CheckBox1->geometry().right());
        QVERIFY(ok.top() > m_form->RadioGroup1->geometry().bottom());
        QCOMPARE(m_form->RadioGroup1->width(), m_form->ProgressBar1->width());
        QTest::keyClick(m_form.get(), Qt::Key_Escape); // idle: nothing
        QVERIFY(!m_form->jobRunning());
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"a"}));
        m_desktop.answers = QStringList{m_modelsDir->path()};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QVERIFY(m_form->Button2->isEnabled());
        QVERIFY(!m_form->Button1->isEnabled());
        QVERIFY(!m_form->RadioGroup1->isEnabled());
        QVERIFY(!m_form->CheckBox1->isEnabled());
        QTRY_VERIFY(idle());
        QVERIFY(!m_form->Button2->isEnabled());
        QVERIFY(m_form->RadioGroup1->isEnabled());
        QVERIFY(!m_form->CheckBox1->isEnabled()); // the list's
    }

    // While a large file is copied, after the models have been read, the
    // status names it and how far its copy has got; the bar keeps the
    // models' count. Stopped there, the file is not copied and says so.
    void theStatusTellsTheFileBeingCopied()
    {
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"big"}));
        const QString source = m_programDir->filePath("source");
        writeHole(source + QStringLiteral("/big.dds"), qint64(4) << 30); // seconds of copying
        writeFile(m_programDir->path(), "OrigTextur.txt", "");
        m_form->setAction(kCopyJob);
        m_desktop.answers = QStringList{m_modelsDir->path(), source};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QTRY_VERIFY(m_form->Label1->text().startsWith(QStringLiteral("Копируется big.dds: ")));
        const QString status = m_form->Label1->text();
        QVERIFY2(status.contains(QStringLiteral(" из 4096.0 МБ; готово файлов: 0 из 1")), qPrintable(status));
        QCOMPARE(m_form->ProgressBar1->maximum(), 1);
        QCOMPARE(m_form->ProgressBar1->value(), 1);
        QTest::keyClick(m_form.get(), Qt::Key_Escape);
        QTRY_VERIFY(idle());
        QVERIFY(m_form->Label1->text().startsWith(QStringLiteral("Работа остановлена, прочитано моделей: 1")));
        QCOMPARE(
            shownColumn(m_form->Results->currentView(), 1), QStringList{QStringLiteral("не скопирована: остановлено")});
        QCOMPARE(
            QDir(m_programDir->filePath("textures")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        saveScreenshot(m_form.get(), QStringLiteral("window-stopped")); // the README's picture of a stopped job
    }

    // A copy's warnings are said in the window, under the status, and shown
    // in its rows; no message box comes up; the folder opens as before.
    void aCopysWarningsAreInTheWindow()
    {
        const QString source = m_programDir->filePath("source");
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"act\\b", "fx\\fire"}));
        writeFile(source, "act/b.dds", "new b");
        writeFile(source, "fx/fire.seq", "1\r\nfx\\fire01\r\nfx\\fire02\r\n");
        writeFile(source, "fx/fire01.dds", "f1");
        writeFile(m_programDir->path(), "textures/act/b.dds", "edited");
        writeFile(m_programDir->path(), "OrigTextur.txt", "");
        m_form->setAction(kCopyJob);
        m_desktop.answers = QStringList{m_modelsDir->path(), source};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QTRY_VERIFY(idle());
        QVERIFY(m_desktop.messages.isEmpty());
        QCOMPARE(m_desktop.opened, QStringList{m_programDir->filePath("textures")});
        const QStringList lines = m_form->Label1->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.mid(lines.size() - 2),
            QStringList({QStringLiteral("Кадров нигде не найдено, они пропущены в своих последовательностях: 1 "
                                        "(имена с отметкой «нет кадров»)"),
                QStringLiteral("Файлов в textures, отличающихся от исходных и оставленных как есть: 1; отметьте "
                               "«Обновлять изменённые», чтобы заменить их")}));
        QTreeView *page = m_form->Results->currentView();
        QCOMPARE(shownColumn(page), QStringList({QStringLiteral("act\\b"), QStringLiteral("fx\\fire")}));
        QCOMPARE(shownColumn(page, 1),
            QStringList({QStringLiteral("отличается от исходной"), QStringLiteral("нет кадров")}));
        QVERIFY(m_form->height() <= m_form->screen()->availableGeometry().height());
    }

    void stopEndsTheJobAndShowsWhatItDid_data()
    {
        QTest::addColumn<const JobKind *>("action");
        QTest::addColumn<Press>("press");
        QTest::newRow("list, clicked") << &kListJob << Press::Click;
        QTest::newRow("list, Escape") << &kListJob << Press::Escape;
        QTest::newRow("copy, clicked") << &kCopyJob << Press::Click;
        QTest::newRow("copy, Escape") << &kCopyJob << Press::Escape;
    }

    // A job stopped part way ends cleanly, as one stopped on the command line:
    // nothing written but whole copies, the window idle again, and what the
    // job did before the stop shown, marked as stopped.
    void stopEndsTheJobAndShowsWhatItDid()
    {
        QFETCH(const JobKind *, action);
        QFETCH(Press, press);
        m_form->setAction(*action);
        m_form->CheckBox1->setChecked(&kCopyJob == action);
        QElapsedTimer took;
        stopAfterTheFirstModel(press, took);
        QTRY_VERIFY(idle());
        qInfo("stopped %lld ms after the press (under load, not judged)", took.elapsed());
        QVERIFY(m_form->Label1->text().startsWith(QStringLiteral("Работа остановлена, прочитано моделей: 1")));
        QVERIFY(!QFileInfo::exists(m_programDir->filePath("Spisok_Textur.txt")));
        QVERIFY(!QFileInfo::exists(m_programDir->filePath("No_Textur.txt")));
        QVERIFY(m_desktop.opened.isEmpty());
        QVERIFY(m_desktop.messages.isEmpty());
        QVERIFY(!m_form->Button2->isEnabled());
        QCOMPARE(m_form->CheckBox1->isChecked(), &kCopyJob == action); // as the user left it
        QCOMPARE(m_form->CheckBox1->isEnabled(), &kCopyJob == action);
        ResultsView *results = m_form->Results;
        QVERIFY(results->isVisible());
        QTreeView *page = results->currentView();
        if (action == &kListJob) {
            QCOMPARE(shownColumn(page), QStringList{QStringLiteral("m.ogf")});
            return;
        }
        QCOMPARE(shownColumn(page), QStringList{QStringLiteral("a")});
        const QString state = page->model()->index(0, 1).data().toString();
        const QString copy = m_programDir->filePath("textures/a.dds");
        // The copy of a.dds may have ended before the stop, or not: either is told as it is.
        if (QFileInfo::exists(copy)) {
            QCOMPARE(state, QStringLiteral("скопирована"));
            QCOMPARE(page->model()->index(0, 3).data().toString(), QStringLiteral("4 Б"));
            QCOMPARE(readFile(copy), QByteArray("aaaa"));
        } else {
            QCOMPARE(state, QStringLiteral("не скопирована: остановлено"));
        }
    }
};

QTEST_MAIN(TestWindowFlow)
#include "tst_window_flow.moc"
