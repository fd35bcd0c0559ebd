#include "CopyTextures.h"
#include "Language.h"
#include "ListTextures.h"
#include "QtTestFiles.h"
#include "QtTestWindow.h"
#include "ResultsView.h"
#include "Unit1.h"
#include "WindowArguments.h"
#include "QtPaths.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

namespace {

QStringList comboItems(QComboBox *box)
{
    QStringList items;
    for (int item = 0; item < box->count(); ++item)
        items << box->itemText(item);
    return items;
}

QStringList listItems(QListWidget *list)
{
    QStringList items;
    for (int item = 0; item < list->count(); ++item)
        items << list->item(item)->text();
    return items;
}

const QString kChooseModels = QStringLiteral("Выберите папку с моделями");
const QString kChooseTextures = QStringLiteral("Выберите папку textures");

} // namespace

class TestWindow : public WindowTest {
    Q_OBJECT

    // Copies from models naming a texture found, one found nowhere and a
    // sequence with a frame missing; waits for the job's end.
    void runCopyWithMissingNames()
    {
        const QString source = m_modelsDir->filePath("source");
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"act\\a", "act\\gone", "fx\\fire"}));
        writeFile(m_modelsDir->path(), "n.ogf", modelNaming({"act\\a"}));
        writeFile(source, "act/a.dds", "aaaa");
        writeFile(source, "fx/fire.seq", "1\r\nfx\\fire01\r\nfx\\fire02\r\n");
        writeFile(source, "fx/fire01.dds", "f1");
        writeFile(m_programDir->path(), "OrigTextur.txt", "");
        m_form->setAction(kCopyJob);
        m_desktop.answers = QStringList{m_modelsDir->path(), source};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QTRY_VERIFY(idle());
    }

private slots:
    void init() { QVERIFY(openForm()); }

    void cleanup() { m_form.reset(); }

    void initTestCase() { installLanguage(*QCoreApplication::instance(), Language::Russian); }

    void startsIdleOnTheListAction()
    {
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Kelvarn"));
        QCOMPARE(&m_form->action(), &kListJob);
        for (QCheckBox *option : {m_form->CheckBox1, m_form->CheckBox2}) {
            QVERIFY(!option->isChecked());
            QVERIFY(!option->isEnabled());
        }
        QCOMPARE(m_form->ProgressBar1->value(), 0);
        QVERIFY(!m_form->ProgressBar1->isTextVisible());
        QVERIFY(m_form->Button1->isEnabled());
        QCOMPARE(QApplication::focusWidget(), m_form->Button1);
        QCOMPARE(m_form->RadioGroup1->title(), QStringLiteral("Выбор действия"));
        QCOMPARE(m_form->CheckBox1->text(), QStringLiteral("Учитывать бампы"));
        QCOMPARE(m_form->CheckBox2->text(), QStringLiteral("Обновлять изменённые"));
    }

    void everyCaptionFits() { checkEveryCaptionFits(*m_form); }

    void optionBoxesFollowTheAction()
    {
        for (QCheckBox *option : {m_form->CheckBox1, m_form->CheckBox2}) {
            m_form->setAction(kCopyJob);
            QVERIFY(option->isEnabled());
            option->setChecked(true);
            m_form->setAction(kListJob);
            QVERIFY(!option->isChecked());
            QVERIFY(!option->isEnabled());
            m_form->setAction(kCopyJob);
            QVERIFY(option->isEnabled());
            QVERIFY(!option->isChecked());
        }
    }

    void theUpdateBoxSitsBelowTheStatus()
    {
        const QRect status = m_form->Label1->geometry();
        QVERIFY(m_form->CheckBox2->y() > status.bottom());
        QVERIFY(m_form->rect().contains(m_form->CheckBox2->geometry()));
        std::string words;
        for (int i = 0; i < 60; ++i)
            words += "word ";
        m_form->showStatus(words, {}, {}); // a status taller than its room
        QVERIFY(m_form->Label1->height() > status.height());
        QVERIFY(m_form->CheckBox2->y() > m_form->Label1->geometry().bottom());
    }

    void updateBoxReplacesAChangedCopy_data()
    {
        QTest::addColumn<bool>("update");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("ticked") << true << QByteArray("new");
        QTest::newRow("not ticked") << false << QByteArray("edited");
    }

    void updateBoxReplacesAChangedCopy()
    {
        QFETCH(bool, update);
        QFETCH(QByteArray, after);
        const QString source = m_modelsDir->filePath("source");
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"act\\a"}));
        writeFile(source, "act/a.dds", "new");
        writeFile(m_programDir->path(), "textures/act/a.dds", "edited");
        writeFile(m_programDir->path(), "OrigTextur.txt", "");
        m_form->setAction(kCopyJob);
        m_form->CheckBox2->setChecked(update);
        m_desktop.answers = QStringList{m_modelsDir->path(), source};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QVERIFY(!m_form->CheckBox2->isEnabled());
        QTRY_VERIFY(idle());
        QCOMPARE(m_form->CheckBox2->isChecked(), update);
        QCOMPARE(readFile(m_programDir->filePath("textures/act/a.dds")), after);
        if (update) {
            QVERIFY(m_desktop.messages.isEmpty());
            return;
        }
        // Left as it is, and said so in the window, with the box that would replace it.
        QVERIFY(m_desktop.messages.isEmpty());
        QVERIFY(m_form->Label1->text().contains(
            QStringLiteral("Файлов в textures, отличающихся от исходных и оставленных как есть: 1; отметьте «Обновлять "
                           "изменённые», чтобы заменить их")));
    }

    void copyWithoutOrigListShowsOnlyTheError_data()
    {
        QTest::addColumn<bool>("folderInItsPlace");
        QTest::newRow("no file") << false;
        QTest::newRow("a folder of that name") << true;
    }

    void copyWithoutOrigListShowsOnlyTheError()
    {
        QFETCH(bool, folderInItsPlace);
        if (folderInItsPlace)
            QVERIFY(QDir(m_programDir->path()).mkdir("OrigTextur.txt"));
        m_form->setAction(kCopyJob);
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QVERIFY(m_desktop.instructions.isEmpty());
        QCOMPARE(m_desktop.messages.size(), 1);
        QCOMPARE(m_desktop.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(m_desktop.messages[0].caption, QStringLiteral("Ошибка"));
        QCOMPARE(m_desktop.messages[0].text,
            QStringLiteral("Не найден OrigTextur.txt, работа прекращена.\nФайл ищется в папке %1; для начала "
                           "работы достаточно пустого файла.")
                .arg(QDir::toNativeSeparators(m_programDir->path())));
    }

    void cancellingTheFirstDialogEndsTheClick_data()
    {
        QTest::addColumn<const JobKind *>("action");
        QTest::newRow("list") << &kListJob;
        QTest::newRow("copy") << &kCopyJob;
    }

    void cancellingTheFirstDialogEndsTheClick()
    {
        QFETCH(const JobKind *, action);
        writeFile(m_programDir->path(), "OrigTextur.txt", "");
        m_form->setAction(*action);
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QCOMPARE(m_desktop.instructions, QStringList{kChooseModels});
        QVERIFY(m_desktop.messages.isEmpty());
        QVERIFY(idle());
        QVERIFY(!QFileInfo::exists(m_programDir->filePath("Spisok_Textur.txt")));
    }

    void copyAsksForBothFolders()
    {
        writeFile(m_programDir->path(), "OrigTextur.txt", "");
        m_form->setAction(kCopyJob);
        m_desktop.answers = QStringList{m_modelsDir->path(), QString()};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QCOMPARE(m_desktop.instructions, QStringList({kChooseModels, kChooseTextures}));
        QVERIFY(idle());
        QVERIFY(!QFileInfo::exists(m_programDir->filePath("textures")));
    }

    void aDroppedFolderStartsTheChosenAction_data()
    {
        QTest::addColumn<const JobKind *>("action");
        QTest::addColumn<bool>("origList");
        QTest::addColumn<QStringList>("instructions");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("written");
        QTest::newRow("list") << &kListJob << false << QStringList() << QString() << "Spisok_Textur.txt";
        QTest::newRow("copy") << &kCopyJob << true << QStringList{kChooseTextures} << QString() << "textures/a.dds";
        QTest::newRow("copy without OrigTextur.txt")
            << &kCopyJob << false << QStringList() << QStringLiteral("Не найден OrigTextur.txt, работа прекращена.")
            << QString();
    }

    void aDroppedFolderStartsTheChosenAction()
    {
        QFETCH(const JobKind *, action);
        QFETCH(bool, origList);
        QFETCH(QStringList, instructions);
        QFETCH(QString, message);
        QFETCH(QString, written);
        const QString source = m_modelsDir->filePath("source");
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"a"}));
        writeFile(source, "a.dds", "a");
        if (origList)
            writeFile(m_programDir->path(), "OrigTextur.txt", "");
        m_form->setAction(*action);
        m_desktop.answers = QStringList{source};
        QVERIFY(dropOnto(m_form.get(), {QUrl::fromLocalFile(m_modelsDir->path())}));
        QTRY_VERIFY(idle());
        QCOMPARE(m_desktop.instructions, instructions);
        QCOMPARE(m_desktop.messages.isEmpty(), message.isEmpty());
        if (!message.isEmpty())
            QVERIFY(m_desktop.messages[0].text.startsWith(message));
        if (written.isEmpty())
            QCOMPARE(QDir(m_programDir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        else
            QVERIFY(QFileInfo::exists(m_programDir->filePath(written)));
    }

    void onlyOneFolderIsTakenWhenTheWindowIsIdle()
    {
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"a"}));
        const QUrl folder = QUrl::fromLocalFile(m_modelsDir->path());
        QVERIFY(!dropOnto(m_form.get(), {QUrl::fromLocalFile(m_modelsDir->filePath("m.ogf"))}));
        QVERIFY(!dropOnto(m_form.get(), {folder, QUrl::fromLocalFile(m_programDir->path())}));
        QVERIFY(!dropOnto(m_form.get(), {QUrl(QStringLiteral("https://example.org/models/"))}));
        QVERIFY(!dropOnto(m_form.get(), {}));
        QVERIFY(!m_form->jobRunning());
        QVERIFY(dropOnto(m_form.get(), {folder}));
        QVERIFY(!dropOnto(m_form.get(), {folder})); // while the job runs
        QTRY_VERIFY(idle());
        QCOMPARE(m_desktop.opened, QStringList{m_programDir->filePath("Spisok_Textur.txt")});
        QVERIFY(m_desktop.instructions.isEmpty());
    }

    void aFolderGivenAtStartIsTheModelsFolder()
    {
        const WindowArguments arguments
            = readWindowArguments({"kelvarn", "--lang", "ru", "--workdir", m_programDir->path(), m_modelsDir->path()});
        QCOMPARE(arguments.workDir, m_programDir->path());
        QCOMPARE(arguments.modelsFolder, m_modelsDir->path());
        QCOMPARE(readWindowArguments({"kelvarn"}).modelsFolder, QString());
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"a"}));
        m_form->runOnFolder(toPath(arguments.modelsFolder));
        QTRY_VERIFY(idle());
        QVERIFY(m_desktop.instructions.isEmpty());
        QVERIFY(readFile(m_programDir->filePath("Spisok_Textur.txt")).contains("m.ogf\r\nTextures"));
    }

    void copyJobRunsEndToEndWithBumps()
    {
        const QString source = m_modelsDir->filePath("source");
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"act\\a", "act\\gone"}));
        writeFile(source, "act/a.dds", "a");
        writeFile(source, "act/a_bump.dds", "bump");
        writeFile(m_programDir->path(), "OrigTextur.txt", "");
        m_form->setAction(kCopyJob);
        m_form->CheckBox1->setChecked(true);
        m_desktop.answers = QStringList{m_modelsDir->path(), source};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QVERIFY(!m_form->CheckBox1->isEnabled());
        QTRY_VERIFY(idle());
        QVERIFY(m_form->CheckBox1->isEnabled());
        QVERIFY(m_form->CheckBox1->isChecked());
        const QString target = m_programDir->filePath("textures");
        QCOMPARE(readFile(target + "/act/a_bump.dds"), QByteArray("bump"));
        QCOMPARE(m_desktop.opened, QStringList({target, m_programDir->filePath("No_Textur.txt")}));
        QVERIFY(readFile(m_programDir->filePath("No_Textur.txt")).endsWith("\r\n1: m.ogf\r\n\t1: act\\gone\r\n"));
        QVERIFY(m_desktop.messages.isEmpty());
    }

    // The target that could not be written is named, not its source, among the problems.
    void failedCopiesAreListedInTheResults()
    {
        const QString source = m_modelsDir->filePath("source");
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"act\\a"}));
        writeFile(source, "act/a.dds", "a");
        writeFile(m_programDir->path(), "OrigTextur.txt", "");
        writeFile(m_programDir->path(), "textures/act", "a file where a folder must go");
        m_form->setAction(kCopyJob);
        m_desktop.answers = QStringList{m_modelsDir->path(), source};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QTRY_VERIFY(idle());
        QVERIFY(m_desktop.messages.isEmpty());
        QVERIFY(m_form->Label1->text().contains(
            QStringLiteral("Пропущено файлов: 1, они перечислены ниже, на странице «Проблемы»")));
        QTabWidget *pages = m_form->Results->Pages;
        pages->setCurrentIndex(pages->count() - 1);
        QVERIFY(pages->tabText(pages->currentIndex()).startsWith(QStringLiteral("Проблемы")));
        QCOMPARE(
            shownColumn(m_form->Results->currentView(), 1), QStringList{m_programDir->filePath("textures/act/a.dds")});
        QVERIFY(m_form->Label1->toolTip().contains(QStringLiteral(
            "скопировано файлов: 0, уже было: 0, не найдено имён: 0, не найдено кадров: 0, не скопировано: 1")));
    }

    void copyOntoItselfIsRefused()
    {
        writeFile(m_programDir->path(), "OrigTextur.txt", "");
        writeFile(m_programDir->path(), "textures/act/a.dds", "a");
        m_form->setAction(kCopyJob);
        m_desktop.answers = QStringList{m_modelsDir->path(), m_programDir->filePath("textures")};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QVERIFY(idle());
        QCOMPARE(m_desktop.messages.size(), 1);
        QCOMPARE(m_desktop.messages[0].caption, QStringLiteral("Ошибка"));
        QVERIFY(m_desktop.opened.isEmpty());
    }

    void listJobRunsEndToEnd()
    {
        writeFile(m_modelsDir->path(), "sub/m.ogf", modelNaming({"act\\act_m"}));
        m_desktop.answers = QStringList{m_modelsDir->path()};
        // Enter presses OK wherever the focus is.
        m_form->RadioGroup1->findChildren<QRadioButton *>()[0]->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!m_form->Button1->isEnabled());
        QVERIFY(!m_form->RadioGroup1->isEnabled());
        QTRY_VERIFY(idle());
        const QString list = m_programDir->filePath("Spisok_Textur.txt");
        QVERIFY(readFile(list).contains("sub/m.ogf\r\nTextures-------------\r\n1: act\\act_m\r\n"));
        QCOMPARE(m_desktop.opened, QStringList{list});
        QVERIFY(m_desktop.messages.isEmpty());
        QCOMPARE(m_form->Label1->toolTip(), QStringLiteral("Моделей: 1, имён текстур: 1; список: %1").arg(list));
        // The README's picture: KELVARN_SCREENSHOT=FILE saves the window as it is now.
        if (const QString picture = qEnvironmentVariable("KELVARN_SCREENSHOT"); !picture.isEmpty())
            QVERIFY(m_form->grab().save(picture));
        QCOMPARE(m_form->ProgressBar1->value(), 0);
        QVERIFY(m_form->RadioGroup1->isEnabled());
        QVERIFY(!m_form->CheckBox1->isEnabled());
    }

    void copyShowsItsNamesAttentionFirst()
    {
        const QSize formSize = m_form->size();
        runCopyWithMissingNames();
        ResultsView *results = m_form->Results;
        QVERIFY(results->isVisible());
        QVERIFY(m_form->width() > formSize.width() && m_form->height() > formSize.height());
        QVERIFY(results->geometry().top() > m_form->Label1->geometry().bottom());
        QVERIFY(m_form->rect().contains(results->geometry()));
        QCOMPARE(tabTitles(results->Pages),
            QStringList(
                {QStringLiteral("Текстуры (3)"), QStringLiteral("Модели (2)"), QStringLiteral("Проблемы (0)")}));
        QTreeView *view = results->currentView();
        QCOMPARE(shownColumn(view), QStringList({"act\\gone", "fx\\fire", "act\\a"}));
        QCOMPARE(shownColumn(view, 1),
            QStringList({QStringLiteral("не найдена"), QStringLiteral("нет кадров"), QStringLiteral("скопирована")}));
        QCOMPARE(shownColumn(view, 3), QStringList({"", "25", "4"}));
        QCOMPARE(shownColumn(view, 4), QStringList({"1", "1", "2"}));
        QCOMPARE(view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Имя текстуры"));
        const QModelIndex fire = view->model()->index(1, 0);
        QCOMPARE(view->model()->rowCount(fire), 2);
        QCOMPARE(view->model()->index(1, 1, fire).data().toString(), QStringLiteral("не найдена"));
        QCOMPARE(comboItems(results->States),
            QStringList({QStringLiteral("все состояния: 3"), QStringLiteral("не найдена: 1"),
                QStringLiteral("нет кадров: 1"), QStringLiteral("скопирована: 1")}));
        view->expand(fire);
        view->setCurrentIndex(view->model()->index(2, 0));
        saveScreenshot(m_form.get(), "copy");
    }

    void filterStateAndSortNarrowAndOrderTheRows()
    {
        runCopyWithMissingNames();
        ResultsView *results = m_form->Results;
        QTreeView *view = results->currentView();
        QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), results->Filter);
        QTest::keyClicks(results->Filter, "FIRE");
        QCOMPARE(shownColumn(view), QStringList{"fx\\fire"});
        QTest::keyClicks(results->Filter, "x");
        QCOMPARE(shownColumn(view), QStringList());
        results->Filter->clear();
        results->States->setCurrentIndex(1);
        QCOMPARE(shownColumn(view), QStringList{"act\\gone"});
        results->States->setCurrentIndex(0);
        view->header()->setSortIndicator(4, Qt::DescendingOrder); // the models column
        QCOMPARE(shownColumn(view), QStringList({"act\\a", "fx\\fire", "act\\gone"}));
        view->header()->setSortIndicator(0, Qt::AscendingOrder);
        QCOMPARE(shownColumn(view), QStringList({"act\\a", "act\\gone", "fx\\fire"}));
        // Enter in the results is theirs: it starts no job.
        m_desktop.instructions.clear();
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(m_desktop.instructions.isEmpty());
    }

    void selectedRowsAreCopiedAsNamesOneALine()
    {
        runCopyWithMissingNames();
        QTreeView *view = m_form->Results->currentView();
        view->setFocus();
        view->expand(view->model()->index(1, 0));
        view->selectAll();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
            QStringLiteral("act\\gone\nfx\\fire\nfx\\fire01\nfx\\fire02\nact\\a"));
    }

    void aRowShowsTheModelsNamingItAndOpensItsFolder()
    {
        runCopyWithMissingNames();
        ResultsView *results = m_form->Results;
        QTreeView *view = results->currentView();
        view->setCurrentIndex(view->model()->index(2, 0));
        QCOMPARE(results->UsersTitle->text(), QStringLiteral("Модели, где есть act\\a: 2"));
        QCOMPARE(listItems(results->Users), QStringList({"m.ogf", "n.ogf"}));
        m_desktop.opened.clear();
        view->actions()[0]->trigger();
        QCOMPARE(m_desktop.opened, QStringList{m_modelsDir->filePath("source/act")});
        view->setCurrentIndex(view->model()->index(0, 0)); // a name found nowhere has no folder
        view->actions()[0]->trigger();
        QCOMPARE(m_desktop.opened.size(), 1);
        QCOMPARE(listItems(results->Users), QStringList{"m.ogf"});
    }

    void listShowsTheModelsWithTheirNames()
    {
        writeFile(m_modelsDir->path(), "sub/m.ogf", modelNaming({"act\\b", "act\\a"}));
        writeFile(m_modelsDir->path(), "n.ogf", modelNaming({"act\\a"}));
        m_desktop.answers = QStringList{m_modelsDir->path()};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QTRY_VERIFY(idle());
        ResultsView *results = m_form->Results;
        QCOMPARE(
            tabTitles(results->Pages), QStringList({QStringLiteral("Модели (2)"), QStringLiteral("Проблемы (0)")}));
        QVERIFY(!results->States->isVisible()); // a list has no states
        QTreeView *view = results->currentView();
        QCOMPARE(shownColumn(view), QStringList({"n.ogf", "sub/m.ogf"}));
        QCOMPARE(shownColumn(view, 1), QStringList({"1", "2"}));
        const QModelIndex model = view->model()->index(1, 0);
        view->expand(model);
        QCOMPARE(view->model()->index(0, 0, model).data().toString(), "act\\b");
        view->setCurrentIndex(view->model()->index(1, 0, model));
        QCOMPARE(listItems(results->Users), QStringList({"n.ogf", "sub/m.ogf"}));
        saveScreenshot(m_form.get(), "list");
    }

    void theStatusIsNeverCutOff()
    {
        // A work folder whose path is far longer than the status line.
        QString deep = m_programDir->path();
        for (int level = 0; level < 8; ++level)
            deep += QStringLiteral("/a-rather-long-folder-name-%1").arg(level);
        QVERIFY(QDir().mkpath(deep));
        m_form = std::make_unique<TForm1>(m_desktop.services(), deep);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"a"}));
        const QString list = deep + "/Spisok_Textur.txt";
        m_desktop.unopenable = QStringList{list};
        m_desktop.answers = QStringList{m_modelsDir->path()};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QTRY_VERIFY(idle());
        QLabel *status = m_form->Label1;
        QVERIFY(status->height() >= status->heightForWidth(status->width()));
        QVERIFY(m_form->Results->geometry().top() > status->geometry().bottom());
        QVERIFY(status->text().contains(QStringLiteral("…")));
        QVERIFY(status->text().endsWith(QStringLiteral("Не удалось открыть Spisok_Textur.txt; откройте его сами.")));
        QVERIFY(status->toolTip().contains(list));
        for (const QString &line : status->text().split('\n'))
            QVERIFY2(status->fontMetrics().horizontalAdvance(line) <= status->width() || line.contains(' '),
                qPrintable(line));
        saveScreenshot(m_form.get(), "long-status");
    }

    void aResultWithoutViewerIsNamedInTheStatusLine()
    {
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"a"}));
        const QString list = m_programDir->filePath("Spisok_Textur.txt");
        m_desktop.unopenable = QStringList{list};
        m_desktop.answers = QStringList{m_modelsDir->path()};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QTRY_VERIFY(idle());
        QCOMPARE(m_form->Label1->toolTip(),
            QStringLiteral("Моделей: 1, имён текстур: 1; список: %1 Не удалось открыть Spisok_Textur.txt; "
                           "откройте его сами.")
                .arg(list));
    }

    void closingDuringAJobStopsItAndWritesNothing()
    {
        for (int i = 0; i < 3000; ++i)
            writeFile(m_modelsDir->path(), QStringLiteral("m%1.ogf").arg(i), modelNaming({"a", "b"}));
        m_desktop.answers = QStringList{m_modelsDir->path()};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QTRY_VERIFY(m_form->ProgressBar1->value() > 0 || !m_form->jobRunning());
        m_form->close();
        QVERIFY(!m_form->jobRunning());
        QTest::qWait(50); // let whatever the job had queued for the window arrive
        if (m_desktop.opened.isEmpty())
            QVERIFY(!QFileInfo::exists(m_programDir->filePath("Spisok_Textur.txt")));
    }

    void closingJustAsAJobEndsShowsNothing()
    {
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"a"}));
        QVERIFY(QDir(m_programDir->path()).mkdir("Spisok_Textur.txt")); // the job fails: it would show an error
        m_desktop.answers = QStringList{m_modelsDir->path()};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        // The job ends on its thread while the window handles no events, then the window closes.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        m_form->close();
        QVERIFY(!m_form->jobRunning());
        QTest::qWait(100);
        QVERIFY(m_desktop.messages.isEmpty());
        m_form.reset();
        QTest::qWait(50);
    }

    void failedJobShowsItsErrorAndReturnsToIdle()
    {
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"a"}));
        QVERIFY(QDir(m_programDir->path()).mkdir("Spisok_Textur.txt"));
        m_desktop.answers = QStringList{m_modelsDir->path()};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QTRY_VERIFY(idle());
        QCOMPARE(m_desktop.messages.size(), 1);
        QCOMPARE(m_desktop.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(m_desktop.messages[0].caption, QStringLiteral("Kelvarn"));
        QVERIFY(m_desktop.messages[0].text.contains("Spisok_Textur.txt"));
        QVERIFY(m_desktop.opened.isEmpty());
        QCOMPARE(m_form->ProgressBar1->value(), 0);
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
