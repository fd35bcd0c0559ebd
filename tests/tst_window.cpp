#include "CopyTextures.h"
#include "Language.h"
#include "ListTextures.h"
#include "QtTestFiles.h"
#include "Unit1.h"

#include <QApplication>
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

struct Message {
    QMessageBox::Icon icon;
    QString caption;
    QString text;
};

// Stands in for the desktop: answers folder dialogs from a queue and
// remembers every message and every path opened.
struct FakeDesktop {
    QStringList answers; // one per folder dialog; an empty string cancels
    QStringList instructions;
    QList<Message> messages;
    QStringList opened;
    QStringList unopenable; // the desktop has no viewer for these

    FormServices services()
    {
        FormServices services;
        services.chooseFolder = [this](QWidget *, const QString &instruction) {
            instructions.append(instruction);
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
        services.showMessage = [this](QWidget *, QMessageBox::Icon icon, const QString &caption, const QString &text) {
            messages.append({icon, caption, text});
        };
        services.openInShell = [this](const QString &path) {
            opened.append(path);
            return !unopenable.contains(path);
        };
        return services;
    }
};

const QString kChooseModels = QStringLiteral("Выберите папку с моделями");
const QString kChooseTextures = QStringLiteral("Выберите папку textures");

} // namespace

class TestWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_programDir;
    std::unique_ptr<QTemporaryDir> m_modelsDir;
    FakeDesktop m_desktop;
    std::unique_ptr<TForm1> m_form;

    bool idle() const { return !m_form->jobRunning() && m_form->Button1->isEnabled(); }

private slots:
    void init()
    {
        m_programDir = std::make_unique<QTemporaryDir>();
        m_modelsDir = std::make_unique<QTemporaryDir>();
        m_desktop = FakeDesktop();
        m_form = std::make_unique<TForm1>(m_desktop.services(), m_programDir->path());
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void cleanup() { m_form.reset(); }

    void initTestCase() { installRussian(*QCoreApplication::instance()); }

    void startsIdleOnTheListAction()
    {
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Kelvarn"));
        QCOMPARE(&m_form->action(), &kListJob);
        QVERIFY(!m_form->CheckBox1->isChecked());
        QVERIFY(!m_form->CheckBox1->isEnabled());
        QCOMPARE(m_form->ProgressBar1->value(), 0);
        QVERIFY(!m_form->ProgressBar1->isTextVisible());
        QVERIFY(m_form->Button1->isEnabled());
        QCOMPARE(QApplication::focusWidget(), m_form->Button1);
        QCOMPARE(m_form->RadioGroup1->title(), QStringLiteral("Выбор действия"));
        QCOMPARE(m_form->CheckBox1->text(), QStringLiteral("Учитывать бампы"));
    }

    void everyCaptionFits()
    {
        const QList<QWidget *> captioned{m_form->Button1, m_form->CheckBox1,
            m_form->RadioGroup1->findChildren<QRadioButton *>()[0],
            m_form->RadioGroup1->findChildren<QRadioButton *>()[1]};
        for (QWidget *control : captioned) {
            QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(control->objectName()));
            QVERIFY(control->height() >= control->sizeHint().height());
            QVERIFY(m_form->rect().contains(control->mapTo(m_form.get(), control->rect().bottomRight())));
        }
    }

    void bumpBoxFollowsTheAction()
    {
        m_form->setAction(kCopyJob);
        QVERIFY(m_form->CheckBox1->isEnabled());
        m_form->CheckBox1->setChecked(true);
        m_form->setAction(kListJob);
        QVERIFY(!m_form->CheckBox1->isChecked());
        QVERIFY(!m_form->CheckBox1->isEnabled());
        m_form->setAction(kCopyJob);
        QVERIFY(m_form->CheckBox1->isEnabled());
        QVERIFY(!m_form->CheckBox1->isChecked());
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

    void failedCopiesAreListedInAWarning()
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
        QCOMPARE(m_desktop.messages.size(), 1);
        QCOMPARE(m_desktop.messages[0].icon, QMessageBox::Warning);
        QCOMPARE(m_desktop.messages[0].caption, QStringLiteral("Kelvarn"));
        QVERIFY(m_desktop.messages[0].text.contains(source + "/act/a.dds"));
        QVERIFY(m_desktop.messages[0].text.startsWith(
            QStringLiteral("Эти текстуры не удалось скопировать:\nНе удаётся скопировать")));
        QVERIFY(m_form->Label1->toolTip().contains(
            QStringLiteral("скопировано файлов: 0, уже было: 0, не найдено имён: 0, не скопировано: 1")));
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
