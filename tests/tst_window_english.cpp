// The window on a system whose language is not Russian: every text it shows
// in English, from the same sources as the Russian, and its captions still fit.
#include "CopyTextures.h"
#include "QtTestFiles.h"
#include "QtTestWindow.h"
#include "ResultsView.h"

#include <QLabel>
#include <QTemporaryDir>

// Each test runs on a form that init opens for it, presses the form's own button and reads back
// what the form shows and what m_desktop recorded. The expected texts are written out in full, so
// a reworded caption has to be changed here too.
class TestEnglishWindow : public WindowTest {
    Q_OBJECT

private slots:
    // No translation is installed: the tests run in the C locale, which is not Russian.
    void init() { QVERIFY(openForm()); }

    // Qt Test calls this after a failed test as well, so no form is left over for the next one.
    void cleanup() { m_form.reset(); }

    void showsItsCaptionsInEnglish()
    {
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Kelvarn"));
        QCOMPARE(m_form->RadioGroup1->title(), QStringLiteral("Action"));
        // findChildren gives the buttons in the order of the group's children, so the indexes hold
        // only while the list's button comes first.
        const QList<QRadioButton *> actions = m_form->RadioGroup1->findChildren<QRadioButton *>();
        QCOMPARE(actions[0]->text(), QStringLiteral("List the textures"));
        QCOMPARE(actions[1]->text(), QStringLiteral("Copy the textures"));
        QCOMPARE(m_form->CheckBox1->text(), QStringLiteral("Include bump maps"));
        QCOMPARE(m_form->CheckBox3->text(), QStringLiteral("Include descriptors (.thm)"));
        QCOMPARE(m_form->Button1->text(), QStringLiteral("OK"));
    }

    void everyCaptionFits() { checkEveryCaptionFits(*m_form); }

    void refusesACopyWithoutItsListInEnglish()
    {
        m_form->setAction(kCopyJob);
        // The refusal comes within the click itself: the message is compared at once, with no
        // wait.
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QCOMPARE(m_desktop.messages.size(), 1);
        QCOMPARE(m_desktop.messages[0].caption, QStringLiteral("Error"));
        QCOMPARE(m_desktop.messages[0].text,
            QStringLiteral("OrigTextur.txt not found in %1: the copy action needs the list of original textures "
                           "there (an empty file is enough to start)")
                .arg(QDir::toNativeSeparators(m_programDir->path())));
    }

    void copiesWithDialogsStatusAndResultsInEnglish()
    {
        const QString source = m_modelsDir->filePath("source");
        // The model names two textures and only act\a gets a source file, which gives the status
        // its 2 distinct names, 1 copied and 1 missing.
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"act\\a", "act\\gone"}));
        writeFile(source, "act/a.dds", "aaaa");
        // An empty list is enough for the copy to start.
        writeFile(m_programDir->path(), "OrigTextur.txt", "");
        m_form->setAction(kCopyJob);
        // The answers are in the order of the two questions: models first, then textures.
        m_desktop.answers = QStringList{m_modelsDir->path(), source};
        const QString target = m_programDir->filePath("textures");
        // With the target refusing to open, the status must end with the request to open the
        // folder by hand.
        m_desktop.unopenable = QStringList{target};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        // The job outlasts the click, so events are processed here until the window is idle.
        QTRY_VERIFY(idle());
        QCOMPARE(m_desktop.instructions,
            QStringList(
                {QStringLiteral("Choose the folder with models"), QStringLiteral("Choose the textures folder")}));
        QCOMPARE(m_form->Label1->toolTip(),
            QStringLiteral("1 models read, 2 texture names, 2 distinct; 1 files copied, 0 files already present, 1 "
                           "distinct names missing, 0 distinct frames missing, 0 files failed; the textures: %1 Could "
                           "not open the folder textures; open it yourself.")
                .arg(target));
        ResultsView *results = m_form->Results;
        QCOMPARE(tabTitles(results->Pages),
            QStringList({QStringLiteral("Textures (2 distinct)"), QStringLiteral("Models (1)"),
                QStringLiteral("Problems (0)")}));
        // The missing texture is expected above the copied one, though the model names them the
        // other way round.
        QCOMPARE(
            shownColumn(results->currentView(), 1), QStringList({QStringLiteral("missing"), QStringLiteral("copied")}));
        saveScreenshot(m_form.get(), "english-copy");
    }
};

QTEST_MAIN(TestEnglishWindow)
#include "tst_window_english.moc"
