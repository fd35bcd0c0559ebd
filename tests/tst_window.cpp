/*
 * Drives the main window the way a user does and checks what comes of it: clicks, keys, drops and
 * ticked boxes go in, then the tests read the widgets, the files left in the program folder and
 * m_desktop's record of dialogs, messages and opened paths. Folder choices are queued in
 * m_desktop.answers before the click that asks for them, in the order of the dialogs. A job works
 * on its own thread, so its results are read after QTRY_VERIFY(idle()) has let the window catch
 * up. The expected texts are Russian, which depends on initTestCase having installed that language
 * before the first form is built.
 */
#include "CopyTextures.h"
#include "Language.h"
#include "ListTextures.h"
#include "QtTestFiles.h"
#include "support/DescriptorBytes.h"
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
#include <QToolTip>
#include <thread>

namespace {

// Reads the entries by index, so the list keeps the order of the box and one comparison checks
// both wording and order; an empty box gives an empty list.
QStringList comboItems(QComboBox *box)
{
    QStringList items;
    for (int item = 0; item < box->count(); ++item)
        items << box->itemText(item);
    return items;
}

// The index stays below count(), so item() returns an entry that exists; an empty widget gives an
// empty list.
QStringList listItems(QListWidget *list)
{
    QStringList items;
    for (int item = 0; item < list->count(); ++item)
        items << list->item(item)->text();
    return items;
}

// Compared with m_desktop.instructions, which shows both which folder dialogs came up and in what
// order.
const QString kChooseModels = QStringLiteral("Выберите папку с моделями");
const QString kChooseTextures = QStringLiteral("Выберите папку textures");

} // namespace

// Qt Test runs the private slots in the order they are declared, apart from the special names
// init, cleanup and initTestCase. A slot whose name ends in _data supplies the rows for the slot
// named without that ending, so the two have to be renamed together.
class TestWindow : public WindowTest {
    Q_OBJECT

    // Copies from models naming a texture found, one found nowhere and a
    // sequence with a frame missing; waits for the job's end.
    void runCopyWithMissingNames()
    {
        // Three different names result: act\a, named by both models and found, act\gone, named by
        // m.ogf and found nowhere, and fx\fire, a sequence whose second frame has no file. The
        // rows, states and counts expected by the tests that call this come from these files, so a
        // change here changes them all.
        const QString source = m_modelsDir->filePath("source");
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"act\\a", "act\\gone", "fx\\fire"}));
        writeFile(m_modelsDir->path(), "n.ogf", modelNaming({"act\\a"}));
        writeFile(source, "act/a.dds", "aaaa");
        writeFile(source, "fx/fire.seq", "1\r\nfx\\fire01\r\nfx\\fire02\r\n");
        writeFile(source, "fx/fire01.dds", "f1");
        // The file has to exist or the copy is refused before it asks for a folder; empty is
        // enough.
        writeFile(m_programDir->path(), "OrigTextur.txt", "");
        m_form->setAction(kCopyJob);
        // The models folder comes first and the textures folder second, the order in which the
        // copy asks for them.
        m_desktop.answers = QStringList{m_modelsDir->path(), source};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        // QTRY_VERIFY runs the event loop while it waits, so what the job queues for the window
        // gets delivered; a plain QVERIFY here would look too early.
        QTRY_VERIFY(idle());
    }

private slots:
    // Called before each test function and again before each data row, so rows do not share a
    // form. If the form does not open, the test body is not run.
    void init() { QVERIFY(openForm()); }

    // Also called after a test that failed, so the form does not live on into the next one. A form
    // already destroyed by the test itself is fine, as resetting an empty pointer does nothing.
    void cleanup() { m_form.reset(); }

    // Called once, ahead of the first init, although it is declared after it. The captions
    // compared below depend on it.
    void initTestCase() { installLanguage(*QCoreApplication::instance(), Language::Russian); }

    void startsIdleOnTheListAction()
    {
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Kelvarn"));
        // Compares addresses, so the form must refer to the shared kListJob object itself and not
        // to an equal copy of it.
        QCOMPARE(&m_form->action(), &kListJob);
        // The three options belong to the copy, so the list action the form opens with leaves them
        // unticked and out of reach.
        for (QCheckBox *option : {m_form->CheckBox1, m_form->CheckBox2, m_form->CheckBox3}) {
            QVERIFY(!option->isChecked());
            QVERIFY(!option->isEnabled());
        }
        QCOMPARE(m_form->ProgressBar1->value(), 0);
        QVERIFY(!m_form->ProgressBar1->isTextVisible());
        QVERIFY(m_form->Button1->isEnabled());
        // With the focus on the button, the keyboard can start a job as soon as the window is
        // open.
        QCOMPARE(QApplication::focusWidget(), m_form->Button1);
        QCOMPARE(m_form->RadioGroup1->title(), QStringLiteral("Выбор действия"));
        QCOMPARE(m_form->CheckBox1->text(), QStringLiteral("Учитывать бампы"));
        QCOMPARE(m_form->CheckBox2->text(), QStringLiteral("Обновлять изменённые"));
        QCOMPARE(m_form->CheckBox3->text(), QStringLiteral("Учитывать .thm"));
        saveScreenshot(m_form.get(), "window"); // the README's picture of the form as it opens
    }

    void everyCaptionFits() { checkEveryCaptionFits(*m_form); }

    // Switches from copy to list and back for each box. Leaving the copy must clear the tick and
    // not just grey the box out, or a choice made earlier would come back unseen with the next
    // copy.
    void optionBoxesFollowTheAction()
    {
        for (QCheckBox *option : {m_form->CheckBox1, m_form->CheckBox2, m_form->CheckBox3}) {
            m_form->setAction(kCopyJob);
            QVERIFY(option->isEnabled());
            option->setChecked(true);
            m_form->setAction(kListJob);
            QVERIFY(!option->isChecked());
            QVERIFY(!option->isEnabled());
            // Tells a cleared tick from one that was merely set aside: had the form remembered it,
            // it would show again here.
            m_form->setAction(kCopyJob);
            QVERIFY(option->isEnabled());
            QVERIFY(!option->isChecked());
        }
    }

    void theUpdateBoxSitsBelowTheStatus()
    {
        // A copy of the rectangle, taken while the status is still short, so that the later height
        // can be compared with it.
        const QRect status = m_form->Label1->geometry();
        QVERIFY(m_form->CheckBox2->y() > status.bottom());
        QVERIFY(m_form->rect().contains(m_form->CheckBox2->geometry()));
        // Sixty times five characters make a status of 300, which wraps to more lines than the
        // label had room for at first.
        std::string words;
        for (int i = 0; i < 60; ++i)
            words += "word ";
        m_form->showStatus(words, {}, {}); // a status taller than its room
        // Makes sure the label really grew; otherwise the next check could pass without the box
        // having moved at all.
        QVERIFY(m_form->Label1->height() > status.height());
        QVERIFY(m_form->CheckBox2->y() > m_form->Label1->geometry().bottom());
    }

    // The descriptors box, with the other copy options below the status, moves with them.
    void theDescriptorsBoxSitsBelowTheUpdateBox()
    {
        QVERIFY(m_form->CheckBox3->y() > m_form->CheckBox2->geometry().bottom());
        QVERIFY(m_form->rect().contains(m_form->CheckBox3->geometry()));
        // Measured from top to top before the status grows. The same distance afterwards means
        // that both boxes moved down by the same amount.
        const int gap = m_form->CheckBox3->y() - m_form->CheckBox2->y();
        std::string words;
        for (int i = 0; i < 60; ++i)
            words += "word ";
        m_form->showStatus(words, {}, {});
        QCOMPARE(m_form->CheckBox3->y() - m_form->CheckBox2->y(), gap);
    }

    // The one column is both the input and the expected result: the files that come through the
    // descriptor must be there exactly when the box is ticked.
    void descriptorsBoxTakesTheDescriptors_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("ticked") << true;
        QTest::newRow("not ticked") << false;
    }

    void descriptorsBoxTakesTheDescriptors()
    {
        QFETCH(bool, ticked);
        const QString source = m_modelsDir->filePath("source");
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"act\\a"}));
        writeFile(source, "act/a.dds", "a");
        // The descriptor names act\detail, which no model does. Finding detail.dds among the
        // copies therefore shows that the descriptor was read for names and not merely copied
        // beside its texture.
        writeFile(source, "act/a.thm", QByteArray::fromStdString(descriptorNaming({"act\\detail", "", ""})));
        writeFile(source, "act/detail.dds", "detail");
        writeFile(m_programDir->path(), "OrigTextur.txt", "");
        m_form->setAction(kCopyJob);
        m_form->CheckBox3->setChecked(ticked);
        m_desktop.answers = QStringList{m_modelsDir->path(), source};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        // Looked at before the wait: the options are locked while the job runs and return once the
        // window is idle, so a choice cannot change halfway through a copy.
        QVERIFY(!m_form->CheckBox3->isEnabled());
        QTRY_VERIFY(idle());
        QVERIFY(m_form->CheckBox3->isEnabled());
        QCOMPARE(QFile::exists(m_programDir->filePath("textures/act/a.thm")), ticked);
        QCOMPARE(QFile::exists(m_programDir->filePath("textures/act/detail.dds")), ticked);
        // The texture named by the model is copied in both rows, so the untouched box turns off
        // the descriptors and not the copy.
        QVERIFY(QFile::exists(m_programDir->filePath("textures/act/a.dds")));
    }

    // The second column is what the copy must hold at the end: "new" is the content in the source
    // and "edited" the content already in the program's textures folder.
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
        // The two files have the same name but differ in content and in length, 3 bytes against 6,
        // so the copy counts as changed without any play with file times.
        writeFile(source, "act/a.dds", "new");
        writeFile(m_programDir->path(), "textures/act/a.dds", "edited");
        writeFile(m_programDir->path(), "OrigTextur.txt", "");
        m_form->setAction(kCopyJob);
        m_form->CheckBox2->setChecked(update);
        m_desktop.answers = QStringList{m_modelsDir->path(), source};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QVERIFY(!m_form->CheckBox2->isEnabled());
        QTRY_VERIFY(idle());
        // The job leaves the tick as the user set it, unlike a change of the action, which clears
        // it.
        QCOMPARE(m_form->CheckBox2->isChecked(), update);
        QCOMPARE(readFile(m_programDir->filePath("textures/act/a.dds")), after);
        // When the copy was replaced nothing was left as it was, so the sentence checked below
        // concerns the unticked row alone.
        if (update) {
            QVERIFY(m_desktop.messages.isEmpty());
            return;
        }
        // Left as it is, and said so in the window, with the box that would replace it.
        QVERIFY(m_desktop.messages.isEmpty());
        // The number is 1 because a.dds is the one file that differs from its source.
        QVERIFY(m_form->Label1->text().contains(
            QStringLiteral("Файлов в textures, отличающихся от исходных и оставленных как есть: 1; отметьте «Обновлять "
                           "изменённые», чтобы заменить их")));
    }

    // The second row puts a folder under the list's name: a check that merely asks whether the
    // path exists would take it for the list and let the copy go on.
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
        // The list is looked for before any folder is asked for, so the user does not choose
        // folders for a copy that cannot start.
        QVERIFY(m_desktop.instructions.isEmpty());
        QCOMPARE(m_desktop.messages.size(), 1);
        QCOMPARE(m_desktop.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(m_desktop.messages[0].caption, QStringLiteral("Ошибка"));
        // The folder appears with the separators of the platform, so the expected text converts
        // the path in the same way.
        QCOMPARE(m_desktop.messages[0].text,
            QStringLiteral("Не найден OrigTextur.txt, работа прекращена.\nФайл ищется в папке %1; для начала "
                           "работы достаточно пустого файла.")
                .arg(QDir::toNativeSeparators(m_programDir->path())));
    }

    // With the refusal comes a button where the status is, the form's controls
    // where they were: it makes the list from the game's textures folder through
    // the job runner, says where and how many names, and the next OK copies.
    void theRefusalOffersToMakeTheListAndTheNextOkCopies()
    {
        const QList<QWidget *> controls{
            m_form->ProgressBar1, m_form->Button1, m_form->RadioGroup1, m_form->CheckBox1, m_form->CheckBox2};
        // places[i] belongs to controls[i]. The rectangles are taken before the refusal and
        // compared after it by the same index, so the button that appears may not push anything
        // aside.
        QList<QRect> places;
        for (QWidget *control : controls)
            places << control->geometry();
        m_form->setAction(kCopyJob);
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QCOMPARE(m_desktop.messages.size(), 1);
        QVERIFY(m_desktop.instructions.isEmpty());
        QPushButton *offer = m_form->OriginalsButton;
        QVERIFY(offer->isVisible());
        QCOMPARE(offer->text(), QStringLiteral("Создать OrigTextur.txt…"));
        // The button takes the spot of the status label, which comes back into view once the list
        // is made.
        QCOMPARE(offer->geometry().topLeft(), m_form->Label1->geometry().topLeft());
        // A button narrower than its size hint would cut its caption short.
        QVERIFY(offer->width() >= offer->sizeHint().width());
        QVERIFY(m_form->rect().contains(offer->geometry()));
        for (int control = 0; control < controls.size(); ++control)
            QCOMPARE(controls[control]->geometry(), places[control]);
        saveScreenshot(m_form.get(), QStringLiteral("window-offers-originals"));

        const QString game = m_modelsDir->filePath("game");
        // Three files give two names: a.dds and a.seq differ in extension alone, so both stand for
        // act\a, and wpn\b is the second. That is why the status counts 2 and the list has two
        // lines.
        writeFile(game, "act/a.dds", "a");
        writeFile(game, "act/a.seq", "1\r\n");
        writeFile(game, "wpn/b.dds", "b");
        m_desktop.answers = QStringList{game};
        QTest::mouseClick(offer, Qt::LeftButton);
        QTRY_VERIFY(idle());
        QCOMPARE(m_desktop.instructions, QStringList{QStringLiteral("Выберите папку textures игры")});
        QVERIFY(!offer->isVisible());
        QVERIFY(m_form->Label1->isVisible());
        const QString list = m_programDir->filePath("OrigTextur.txt");
        QCOMPARE(readFile(list), QByteArray("act\\a\r\nwpn\\b\r\n"));
        // The path may be shortened in the middle to the status's width; the tool tip holds it whole.
        QCOMPARE(m_form->Label1->text().section(QLatin1Char('\n'), 0, 0),
            QStringLiteral("Имён текстур в списке: 2; список:"));
        QCOMPARE(m_form->Label1->toolTip(),
            QStringLiteral("Имён текстур в списке: 2; список: %1").arg(QDir::toNativeSeparators(list)));
        // Still the single message of the refusal: making the list reports in the status and adds
        // no message box.
        QCOMPARE(m_desktop.messages.size(), 1);

        // The second copy shows that the new list is in use. The source folder is empty, so
        // neither name can be found there, yet the report has act\gone alone, because act\a stands
        // in the list just made.
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"act\\a", "act\\gone"}));
        const QString empty = m_modelsDir->filePath("empty");
        QVERIFY(QDir().mkpath(empty));
        m_desktop.answers = QStringList{m_modelsDir->path(), empty};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QTRY_VERIFY(idle());
        // The comparison covers the end of the file: the model is number 1 and so is its one
        // missing name. With act\a reported too, there would be a second line under the model.
        QVERIFY(readFile(m_programDir->filePath("No_Textur.txt")).endsWith("\r\n1: m.ogf\r\n\t1: act\\gone\r\n"));
    }

    // A list already there is replaced only when the user says yes.
    void makingTheListAsksBeforeReplacingOne()
    {
        const QString game = m_modelsDir->filePath("game");
        writeFile(game, "a.dds", "a");
        const QString list = m_programDir->filePath("OrigTextur.txt");
        writeFile(m_programDir->path(), "OrigTextur.txt", "mine");
        m_desktop.answers = QStringList{game};
        // click() works on the button directly, so this test needs no refusal first to bring it
        // into view.
        m_form->OriginalsButton->click();
        QCOMPARE(m_desktop.questions.size(), 1);
        QCOMPARE(m_desktop.questions[0].caption, QStringLiteral("Замена списка"));
        // The question names the chosen folder as well as the list, so the folder has to be picked
        // before the user is asked about replacing.
        QCOMPARE(m_desktop.questions[0].text,
            QStringLiteral("%1 уже есть. Заменить его именами текстур из %2?")
                .arg(QDir::toNativeSeparators(list), QDir::toNativeSeparators(game)));
        // No wait is needed: a "no" ends the click before a job starts, and the list keeps its old
        // content.
        QVERIFY(idle());
        QCOMPARE(readFile(list), QByteArray("mine"));

        // From here on m_desktop answers questions with yes; until now it declined them.
        m_desktop.confirms = true;
        m_desktop.answers = QStringList{game};
        m_form->OriginalsButton->click();
        QTRY_VERIFY(idle());
        // One question from each click. The record is not cleared in between, so it adds up to 2.
        QCOMPARE(m_desktop.questions.size(), 2);
        QCOMPARE(readFile(list), QByteArray("a\r\n"));
        QVERIFY(m_desktop.messages.isEmpty());
    }

    // The rows carry the addresses of the two shared job kinds, which the form is then given by
    // reference.
    void cancellingTheFirstDialogEndsTheClick_data()
    {
        QTest::addColumn<const JobKind *>("action");
        QTest::newRow("list") << &kListJob;
        QTest::newRow("copy") << &kCopyJob;
    }

    void cancellingTheFirstDialogEndsTheClick()
    {
        QFETCH(const JobKind *, action);
        // Needed by the copy row, which would otherwise end in the refusal before the first
        // dialog; the list row works without it.
        writeFile(m_programDir->path(), "OrigTextur.txt", "");
        m_form->setAction(*action);
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        // No answer was queued, so the first dialog comes back as cancelled. One entry here shows
        // that the copy does not go on to ask for the textures folder.
        QCOMPARE(m_desktop.instructions, QStringList{kChooseModels});
        QVERIFY(m_desktop.messages.isEmpty());
        QVERIFY(idle());
        // A cancelled click must leave nothing behind, not even an empty list.
        QVERIFY(!QFileInfo::exists(m_programDir->filePath("Spisok_Textur.txt")));
    }

    void copyAsksForBothFolders()
    {
        writeFile(m_programDir->path(), "OrigTextur.txt", "");
        m_form->setAction(kCopyJob);
        // The empty string stands for cancelling the second dialog, after the models folder was
        // already chosen.
        m_desktop.answers = QStringList{m_modelsDir->path(), QString()};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QCOMPARE(m_desktop.instructions, QStringList({kChooseModels, kChooseTextures}));
        // Checked without a wait, since cancelling either dialog means that no job is started. The
        // target folder must not have been made by then either.
        QVERIFY(idle());
        QVERIFY(!QFileInfo::exists(m_programDir->filePath("textures")));
    }

    // An empty message means that no message may appear, and an empty written means that the
    // program folder must stay empty. The dropped folder takes the place of the models folder, so
    // the copy asks for the textures folder alone and the list for nothing.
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
        // Queued for all three rows, though the copy that goes ahead is the one that uses it.
        m_desktop.answers = QStringList{source};
        // The drop itself is taken in all three rows: that OrigTextur.txt is missing comes out
        // afterwards, just as it does after a click on the button.
        QVERIFY(dropOnto(m_form.get(), {QUrl::fromLocalFile(m_modelsDir->path())}));
        QTRY_VERIFY(idle());
        QCOMPARE(m_desktop.instructions, instructions);
        // Compares presence with presence first; the text is then checked by its beginning,
        // because the sentence about the folder follows it.
        QCOMPARE(m_desktop.messages.isEmpty(), message.isEmpty());
        if (!message.isEmpty())
            QVERIFY(m_desktop.messages[0].text.startsWith(message));
        // For the refused copy the whole folder is listed, subfolders included, so a stray file is
        // noticed whatever its name.
        if (written.isEmpty())
            QCOMPARE(QDir(m_programDir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        else
            QVERIFY(QFileInfo::exists(m_programDir->filePath(written)));
    }

    void onlyOneFolderIsTakenWhenTheWindowIsIdle()
    {
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"a"}));
        const QUrl folder = QUrl::fromLocalFile(m_modelsDir->path());
        // Four drops that must be turned down: a file instead of a folder, two folders at once, an
        // address that is not local, and nothing at all. The check of jobRunning after them shows
        // that none slipped through and started a job.
        QVERIFY(!dropOnto(m_form.get(), {QUrl::fromLocalFile(m_modelsDir->filePath("m.ogf"))}));
        QVERIFY(!dropOnto(m_form.get(), {folder, QUrl::fromLocalFile(m_programDir->path())}));
        QVERIFY(!dropOnto(m_form.get(), {QUrl(QStringLiteral("https://example.org/models/"))}));
        QVERIFY(!dropOnto(m_form.get(), {}));
        QVERIFY(!m_form->jobRunning());
        QVERIFY(dropOnto(m_form.get(), {folder}));
        QVERIFY(!dropOnto(m_form.get(), {folder})); // while the job runs
        QTRY_VERIFY(idle());
        // One opened list means that one job ran in all, so the drop refused while it was running
        // was not kept for later.
        QCOMPARE(m_desktop.opened, QStringList{m_programDir->filePath("Spisok_Textur.txt")});
        QVERIFY(m_desktop.instructions.isEmpty());
    }

    void aFolderGivenAtStartIsTheModelsFolder()
    {
        // The options --lang and --workdir are followed by their values; the argument left over at
        // the end is the models folder.
        const WindowArguments arguments
            = readWindowArguments({"kelvarn", "--lang", "ru", "--workdir", m_programDir->path(), m_modelsDir->path()});
        QCOMPARE(arguments.workDir, m_programDir->path());
        QCOMPARE(arguments.modelsFolder, m_modelsDir->path());
        // Without that argument the folder is an empty string, which is how a caller can tell that
        // none was given.
        QCOMPARE(readWindowArguments({"kelvarn"}).modelsFolder, QString());
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"a"}));
        // The folder goes in without a dialog, as with a drop, so the record of instructions has
        // to stay empty.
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
        // No model names act\a_bump. It is copied because CheckBox1 is ticked and the file stands
        // beside act\a under the same name with _bump added.
        writeFile(source, "act/a_bump.dds", "bump");
        writeFile(m_programDir->path(), "OrigTextur.txt", "");
        m_form->setAction(kCopyJob);
        m_form->CheckBox1->setChecked(true);
        m_desktop.answers = QStringList{m_modelsDir->path(), source};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QVERIFY(!m_form->CheckBox1->isEnabled());
        QTRY_VERIFY(idle());
        QVERIFY(m_form->CheckBox1->isEnabled());
        // The end of the job unlocks the box without clearing it, so the next copy starts with the
        // same choice.
        QVERIFY(m_form->CheckBox1->isChecked());
        const QString target = m_programDir->filePath("textures");
        QCOMPARE(readFile(target + "/act/a_bump.dds"), QByteArray("bump"));
        // The order counts too: the folder with the copies is opened first and the list of missing
        // names after it.
        QCOMPARE(m_desktop.opened, QStringList({target, m_programDir->filePath("No_Textur.txt")}));
        QVERIFY(readFile(m_programDir->filePath("No_Textur.txt")).endsWith("\r\n1: m.ogf\r\n\t1: act\\gone\r\n"));
        // A name found nowhere is a result and not an error, so it goes into the report and raises
        // no message box.
        QVERIFY(m_desktop.messages.isEmpty());
    }

    // The target that could not be written is named, not its source, among the problems.
    void failedCopiesAreListedInTheResults()
    {
        const QString source = m_modelsDir->filePath("source");
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"act\\a"}));
        writeFile(source, "act/a.dds", "a");
        writeFile(m_programDir->path(), "OrigTextur.txt", "");
        // A plain file named act blocks the folder that the copy needs, so writing fails whatever
        // rights the tests run with; a read-only folder would not stop a user with full rights.
        writeFile(m_programDir->path(), "textures/act", "a file where a folder must go");
        m_form->setAction(kCopyJob);
        m_desktop.answers = QStringList{m_modelsDir->path(), source};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QTRY_VERIFY(idle());
        QVERIFY(m_desktop.messages.isEmpty());
        QVERIFY(m_form->Label1->text().contains(
            QStringLiteral("Пропущено файлов: 1, они перечислены ниже, на странице «Проблемы»")));
        QTabWidget *pages = m_form->Results->Pages;
        // The problems are the last page for a copy as well as for a list, so the index is taken
        // from the count and not written out.
        pages->setCurrentIndex(pages->count() - 1);
        QVERIFY(pages->tabText(pages->currentIndex()).startsWith(QStringLiteral("Проблемы")));
        QCOMPARE(
            shownColumn(m_form->Results->currentView(), 1), QStringList{m_programDir->filePath("textures/act/a.dds")});
        // The source file was found, so the missing names stay at 0; what failed is the write,
        // counted once as not copied.
        QVERIFY(m_form->Label1->toolTip().contains(QStringLiteral(
            "скопировано файлов: 0, уже было файлов: 0, не найдено различных имён: 0, не найдено различных кадров: 0, "
            "не скопировано файлов: 1")));
    }

    // The folder chosen as the source is the program's own textures folder, which is also where
    // the copies go. The refusal comes before a job starts, so the window is idle straight after
    // the click and nothing is opened.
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
        // The key goes to the radio button that has the focus and not to Button1, and the controls
        // locked right afterwards show that it started the job all the same.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!m_form->Button1->isEnabled());
        QVERIFY(!m_form->RadioGroup1->isEnabled());
        QTRY_VERIFY(idle());
        const QString list = m_programDir->filePath("Spisok_Textur.txt");
        // Model paths are written with forward slashes and texture names with backslashes, as the
        // models hold them.
        QVERIFY(readFile(list).contains("sub/m.ogf\r\nTextures-------------\r\n1: act\\act_m\r\n"));
        QCOMPARE(m_desktop.opened, QStringList{list});
        QVERIFY(m_desktop.messages.isEmpty());
        QCOMPARE(m_form->Label1->toolTip(),
            QStringLiteral("Моделей: 1, имён текстур: 1, различных: 1; список: %1").arg(list));
        QCOMPARE(m_form->ProgressBar1->value(), 0);
        QVERIFY(m_form->RadioGroup1->isEnabled());
        // The radio buttons return, but the options stay locked, because the action is still the
        // list.
        QVERIFY(!m_form->CheckBox1->isEnabled());
    }

    void copyShowsItsNamesAttentionFirst()
    {
        // Taken before the copy, since the window grows in both directions to make room for the
        // results.
        const QSize formSize = m_form->size();
        runCopyWithMissingNames();
        ResultsView *results = m_form->Results;
        QVERIFY(results->isVisible());
        QVERIFY(m_form->width() > formSize.width() && m_form->height() > formSize.height());
        QVERIFY(results->geometry().top() > m_form->Label1->geometry().bottom());
        QVERIFY(m_form->rect().contains(results->geometry()));
        QCOMPARE(tabTitles(results->Pages),
            QStringList({QStringLiteral("Текстуры (различных: 3)"), QStringLiteral("Модели (2)"),
                QStringLiteral("Проблемы (0)")}));
        QTreeView *view = results->currentView();
        // The rows come by how much they need attention: missing, then incomplete, then copied. By
        // name, act\a would be first.
        QCOMPARE(shownColumn(view), QStringList({"act\\gone", "fx\\fire", "act\\a"}));
        QCOMPARE(shownColumn(view, 1),
            QStringList({QStringLiteral("не найдена"), QStringLiteral("нет кадров"), QStringLiteral("скопирована")}));
        // A missing name has no size, the sequence shows the 25 bytes of its .seq file without its
        // frames, and act\a has the 4 bytes of "aaaa".
        QCOMPARE(shownColumn(view, 3), QStringList({"", "25 Б", "4 Б"}));
        // The number of models naming each texture: act\a is in both m.ogf and n.ogf, the other
        // two in m.ogf alone.
        QCOMPARE(shownColumn(view, 4), QStringList({"1", "1", "2"}));
        QCOMPARE(view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Имя текстуры"));
        // The sequence has its frames as child rows. The second, fx\fire02, has no file, and that
        // is what puts the sequence itself in the state of lacking frames.
        const QModelIndex fire = view->model()->index(1, 0);
        QCOMPARE(view->model()->rowCount(fire), 2);
        QCOMPARE(view->model()->index(1, 1, fire).data().toString(), QStringLiteral("не найдена"));
        QCOMPARE(comboItems(results->States),
            QStringList({QStringLiteral("все состояния, имён: 3"), QStringLiteral("не найдена, имён: 1"),
                QStringLiteral("нет кадров, имён: 1"), QStringLiteral("скопирована, имён: 1")}));
        // Expanding the sequence and selecting act\a changes nothing that is checked; it is there
        // for the picture saved next.
        view->expand(fire);
        view->setCurrentIndex(view->model()->index(2, 0));
        saveScreenshot(m_form.get(), "copy");
    }

    // On first show each column is as wide as its texts and its title, all of them in the view.
    void columnsFitTheirTextsOnFirstShow()
    {
        writeFile(m_programDir->path(), "OrigTextur.txt", "");
        // The name has 4 + 24 = 28 characters, far longer than the column's title, so the title's
        // width alone would not be enough for it.
        const QByteArray longName = "act\\" + QByteArray(24, 'n');
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({longName, "act\\b"}));
        writeFile(m_modelsDir->filePath("source"), "act/" + QByteArray(24, 'n') + ".dds", "n");
        m_form->setAction(kCopyJob);
        m_desktop.answers = QStringList{m_modelsDir->path(), m_modelsDir->filePath("source")};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QTRY_VERIFY(idle());
        for (int page = 0; page < m_form->Results->Pages->count(); ++page) {
            m_form->Results->Pages->setCurrentIndex(page);
            QTreeView *view = m_form->Results->currentView();
            // The column widths are read once the page is on view, since the view gets its real
            // width when its page is shown.
            QTRY_VERIFY(view->isVisible());
            QHeaderView *header = view->header();
            for (int column = 0; column < header->count(); ++column)
                QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                    qPrintable(QStringLiteral("page %1 column %2: %3 of %4 in %5")
                                   .arg(page)
                                   .arg(column)
                                   .arg(header->sectionSize(column))
                                   .arg(header->sectionSizeHint(column))
                                   .arg(view->viewport()->width())));
            // The widths of all columns together stay within the viewport, so no column lies out
            // of sight to the right.
            QVERIFY2(header->length() <= view->viewport()->width(),
                qPrintable(QStringLiteral("%1: %2 in %3, last %4 hint %5")
                               .arg(page)
                               .arg(header->length())
                               .arg(view->viewport()->width())
                               .arg(header->sectionSize(header->count() - 1))
                               .arg(header->sectionSizeHint(header->count() - 1))));
        }
        m_form->Results->Pages->setCurrentIndex(0);
        QTreeView *view = m_form->Results->currentView();
        // The size hint of a header section covers its title and not the cells below, so the long
        // name is measured here with the view's own font.
        const int nameWidth = view->fontMetrics().horizontalAdvance(QString::fromLatin1(longName));
        QVERIFY2(
            view->header()->sectionSize(0) > nameWidth, qPrintable(QString::number(view->header()->sectionSize(0))));
    }

    // A sequence's frames are named and filed at more length than the sequence itself.
    void theRowsBelowARowFitTheirColumnsToo()
    {
        runCopyWithMissingNames();
        QTreeView *view = m_form->Results->currentView();
        const QModelIndex fire = view->model()->index(1, 0);
        QCOMPARE(fire.data().toString(), "fx\\fire");
        // A child row of a collapsed parent has an empty rectangle, so without this the widths
        // read below would be 0.
        view->expand(fire);
        const QFontMetrics metrics(view->font());
        for (int frame = 0; frame < view->model()->rowCount(fire); ++frame)
            for (const int column : {0, 2}) {
                const QModelIndex cell = view->model()->index(frame, column, fire);
                // In the first column the rectangle begins after the indentation of the child row,
                // so the frames have to fit in less room than their sequence has.
                const QRect shown = view->visualRect(cell);
                QVERIFY2(metrics.horizontalAdvance(cell.data().toString()) < shown.width(),
                    qPrintable(QStringLiteral("%1 in %2").arg(cell.data().toString()).arg(shown.width())));
            }
    }

    // Only a cell its column cuts short has a tool tip: its whole text.
    void aCutCellAloneHasItsWholeTextAsTip()
    {
        runCopyWithMissingNames();
        QTreeView *view = m_form->Results->currentView();
        // Sends the help event straight to the viewport at the middle of the cell, so the result
        // does not depend on where the real pointer is or on how long it rests there.
        const auto tipOver = [view](const QModelIndex &cell) {
            const QPoint at = view->visualRect(cell).center();
            QHelpEvent tip(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
            QApplication::sendEvent(view->viewport(), &tip);
        };
        const QModelIndex state = view->model()->index(1, 1); // "нет кадров", whole
        tipOver(state);
        QVERIFY(!QToolTip::isVisible());
        // Three average characters are too few for the ten of "нет кадров", so the same cell that
        // had no tip a moment ago is now cut short.
        view->header()->resizeSection(1, view->fontMetrics().averageCharWidth() * 3);
        tipOver(state);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), state.data().toString());
        tipOver(view->model()->index(2, 0)); // "act\\a", whole
        // Qt hides a tip after a short delay, hence the wait; an immediate check would still see
        // the earlier one.
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void filterStateAndSortNarrowAndOrderTheRows()
    {
        runCopyWithMissingNames();
        ResultsView *results = m_form->Results;
        QTreeView *view = results->currentView();
        QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), results->Filter);
        // Typed in capitals while the name is in small letters: the filter ignores case.
        QTest::keyClicks(results->Filter, "FIRE");
        QCOMPARE(shownColumn(view), QStringList{"fx\\fire"});
        // keyClicks adds to what is already typed, so the filter now reads "FIREx", which no name
        // contains.
        QTest::keyClicks(results->Filter, "x");
        QCOMPARE(shownColumn(view), QStringList());
        results->Filter->clear();
        // Entry 1 is the state of a name not found; entry 0, set again further down, stands for
        // all states.
        results->States->setCurrentIndex(1);
        QCOMPARE(shownColumn(view), QStringList{"act\\gone"});
        results->States->setCurrentIndex(0);
        view->header()->setSortIndicator(4, Qt::DescendingOrder); // the models column
        // act\a is named by 2 models and comes first. The other two have 1 each, and with the
        // order descending fx\fire stands ahead of act\gone, the reverse of their order by name
        // below.
        QCOMPARE(shownColumn(view), QStringList({"act\\a", "fx\\fire", "act\\gone"}));
        view->header()->setSortIndicator(0, Qt::AscendingOrder);
        QCOMPARE(shownColumn(view), QStringList({"act\\a", "act\\gone", "fx\\fire"}));
        // Enter in the results is theirs: it starts no job.
        m_desktop.instructions.clear();
        // A job started by this key would first ask for a folder, so an empty record of
        // instructions proves that none began.
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(m_desktop.instructions.isEmpty());
    }

    // Narrowed, a page says how many of its rows show, and the states count
    // only the rows the typed text lets through.
    void aNarrowedPageSaysHowManyRowsShow()
    {
        runCopyWithMissingNames();
        ResultsView *results = m_form->Results;
        // "ACT" is found in act\gone and act\a but not in fx\fire, which gives 2 of 3 in the
        // title. The titles of the other pages stay as they were.
        QTest::keyClicks(results->Filter, "ACT");
        QCOMPARE(tabTitles(results->Pages),
            QStringList({QStringLiteral("Текстуры (показано 2 из 3)"), QStringLiteral("Модели (2)"),
                QStringLiteral("Проблемы (0)")}));
        // A state with no rows left keeps its entry with the number 0, so the index used to choose
        // a state goes on meaning the same one while text is typed.
        QCOMPARE(comboItems(results->States),
            QStringList({QStringLiteral("все состояния, имён: 2"), QStringLiteral("не найдена, имён: 1"),
                QStringLiteral("нет кадров, имён: 0"), QStringLiteral("скопирована, имён: 1")}));
        // Text and state narrow together: of the two names that contain "act", one was not found,
        // so 1 of 3 remains.
        results->States->setCurrentIndex(1);
        QCOMPARE(tabTitles(results->Pages)[0], QStringLiteral("Текстуры (показано 1 из 3)"));
        saveScreenshot(m_form.get(), "filtered");
        // With both the text and the state cleared, the title goes back from the number shown to
        // its usual wording.
        results->Filter->clear();
        results->States->setCurrentIndex(0);
        QCOMPARE(tabTitles(results->Pages)[0], QStringLiteral("Текстуры (различных: 3)"));
    }

    // After a copy the models page tells each name's state and its model's
    // worst; the state box narrows the models to those with a name in it.
    void theModelsPageTellsTheStatesOfTheirNames()
    {
        runCopyWithMissingNames();
        ResultsView *results = m_form->Results;
        results->Pages->setCurrentIndex(1);
        QTreeView *view = results->currentView();
        QCOMPARE(view->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Состояние"));
        QCOMPARE(shownColumn(view), QStringList({"m.ogf", "n.ogf"}));
        // m.ogf holds one copied name, one not found and one sequence lacking a frame, so it shows
        // the worst of the three; n.ogf names act\a alone.
        QCOMPARE(shownColumn(view, 2), QStringList({QStringLiteral("не найдена"), QStringLiteral("скопирована")}));
        // Below a model the names keep the order in which the model holds them, so act\a is row 0
        // and act\gone row 1, unlike on the textures page.
        const QModelIndex m = view->model()->index(0, 0);
        QCOMPARE(view->model()->index(1, 0, m).data().toString(), "act\\gone");
        QCOMPARE(view->model()->index(1, 2, m).data().toString(), QStringLiteral("не найдена"));
        QCOMPARE(view->model()->index(0, 2, m).data().toString(), QStringLiteral("скопирована"));
        QVERIFY(results->States->isVisible());
        // The numbers by state add up to 4 for two models, because m.ogf counts once under each of
        // its three states and n.ogf under one.
        QCOMPARE(comboItems(results->States),
            QStringList({QStringLiteral("все состояния, моделей: 2"), QStringLiteral("не найдена, моделей: 1"),
                QStringLiteral("нет кадров, моделей: 1"), QStringLiteral("скопирована, моделей: 2")}));
        results->States->setCurrentIndex(1); // the models with a texture found nowhere
        QCOMPARE(shownColumn(view), QStringList{"m.ogf"});
        QCOMPARE(tabTitles(results->Pages)[1], QStringLiteral("Модели (показано 1 из 2)"));
        results->Pages->setCurrentIndex(2);
        QVERIFY(!results->States->isVisible()); // problems have no states
        QCOMPARE(tabTitles(results->Pages)[2], QStringLiteral("Проблемы (0)"));
    }

    // A model that could not be read says so, in the alarm colour, where its count of names would be.
    void anUnreadableModelIsMarked()
    {
        // A readable model stands beside the unreadable one, to show that the job goes on past it
        // and still lists both.
        writeFile(m_modelsDir->path(), "a.ogf", modelNaming({"act\\a"}));
        // A name longer than any the program keeps: the model is passed over.
        writeFile(m_modelsDir->path(), "b.ogf", modelNaming({QByteArray((1 << 20) + 10, 'a')}));
        m_desktop.answers = QStringList{m_modelsDir->path()};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QTRY_VERIFY(idle());
        QTreeView *view = m_form->Results->currentView();
        QCOMPARE(shownColumn(view), QStringList({"a.ogf", "b.ogf"}));
        QCOMPARE(shownColumn(view, 1), QStringList({"1", QStringLiteral("не прочитана")}));
        // An ordinary row returns no colour at all and so leaves the choice to the view. The test
        // checks that a colour is set, not which one.
        QVERIFY(view->model()->index(1, 1).data(Qt::ForegroundRole).isValid());
        QVERIFY(!view->model()->index(0, 1).data(Qt::ForegroundRole).isValid());
    }

    void selectedRowsAreCopiedAsNamesOneALine()
    {
        runCopyWithMissingNames();
        QTreeView *view = m_form->Results->currentView();
        view->setFocus();
        // selectAll does not reach into collapsed rows, so the sequence is opened to bring its two
        // frames into the selection.
        view->expand(view->model()->index(1, 0));
        view->selectAll();
        // Emptied first, so text left from earlier cannot pass for the result of the key press.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        // The names follow the order on the screen, with the frames right after their sequence,
        // and without the other columns or a line end after the last name.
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
        // The copy has already opened its own results; clearing the record leaves only what the
        // action does.
        m_desktop.opened.clear();
        m_desktop.messages.clear(); // the job's own
        // Taken by position, so the action that opens the folder has to stay the first one added
        // to the view.
        QAction *open = view->actions()[0];
        QVERIFY(open->isVisible());
        QCOMPARE(open->text(), QStringLiteral("Открыть папку копии"));
        open->trigger();
        QCOMPARE(m_desktop.opened, QStringList{m_programDir->filePath("textures/act")}); // the copy's
        QVERIFY(m_desktop.messages.isEmpty());
        view->setCurrentIndex(view->model()->index(0, 0)); // a name found nowhere has no folder
        QVERIFY(!open->isVisible());
        // Triggered although it is hidden, it must still do nothing: the record keeps the one
        // folder opened for act\a.
        open->trigger();
        QCOMPARE(m_desktop.opened.size(), 1);
        QCOMPARE(listItems(results->Users), QStringList{"m.ogf"});
        // Nothing could open it: the user is told which folder.
        view->setCurrentIndex(view->model()->index(2, 0));
        // Makes m_desktop report a failure to open this one folder, which was opened without
        // trouble a few steps before.
        m_desktop.unopenable << m_programDir->filePath("textures/act");
        open->trigger();
        QCOMPARE(m_desktop.messages.size(), 1);
        QCOMPARE(m_desktop.messages[0].icon, QMessageBox::Warning);
        QVERIFY2(m_desktop.messages[0].text.contains(QDir::toNativeSeparators(m_programDir->filePath("textures/act"))),
            qPrintable(m_desktop.messages[0].text));
    }

    void controlASelectsEveryRow()
    {
        runCopyWithMissingNames();
        QTreeView *view = m_form->Results->currentView();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        // rowCount counts the top rows alone. The sequence is still collapsed, so its frames are
        // not selected and the two numbers agree.
        QCOMPARE(view->selectionModel()->selectedRows().size(), view->model()->rowCount());
    }

    void listShowsTheModelsWithTheirNames()
    {
        writeFile(m_modelsDir->path(), "sub/m.ogf", modelNaming({"act\\b", "act\\a"}));
        writeFile(m_modelsDir->path(), "n.ogf", modelNaming({"act\\a"}));
        m_desktop.answers = QStringList{m_modelsDir->path()};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QTRY_VERIFY(idle());
        ResultsView *results = m_form->Results;
        // A list has no page of textures, so the models come first; a copy puts them second.
        QCOMPARE(
            tabTitles(results->Pages), QStringList({QStringLiteral("Модели (2)"), QStringLiteral("Проблемы (0)")}));
        QVERIFY(!results->States->isVisible()); // a list has no states
        QTreeView *view = results->currentView();
        // The models are ordered by path and not as they were written: n.ogf comes before
        // sub/m.ogf.
        QCOMPARE(shownColumn(view), QStringList({"n.ogf", "sub/m.ogf"}));
        QCOMPARE(shownColumn(view, 1), QStringList({"1", "2"}));
        const QModelIndex model = view->model()->index(1, 0);
        view->expand(model);
        // m.ogf names act\b before act\a, and its child rows keep that order instead of sorting.
        QCOMPARE(view->model()->index(0, 0, model).data().toString(), "act\\b");
        // Selects act\a below sub/m.ogf. The list beside it then holds all models with that name,
        // n.ogf included, and not just the parent row.
        view->setCurrentIndex(view->model()->index(1, 0, model));
        QCOMPARE(listItems(results->Users), QStringList({"n.ogf", "sub/m.ogf"}));
        saveScreenshot(m_form.get(), "list");
    }

    // Grown with the results near the screen's corner, the window moves back onto the screen, all of it.
    void theGrownWindowStaysOnTheScreen()
    {
        // The available area leaves out what the desktop keeps for itself, such as a task bar, so
        // the window may not end up beneath one.
        const QRect area = m_form->screen()->availableGeometry();
        // Puts the middle of the window near the lower right corner, so about a quarter of it is
        // on the screen before it grows.
        m_form->move(area.bottomRight() - QPoint(m_form->width() / 2, m_form->height() / 2));
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"act\\a"}));
        m_desktop.answers = QStringList{m_modelsDir->path()};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QTRY_VERIFY(idle());
        QVERIFY(m_form->Results->isVisible());
        // Checks the frame geometry, which includes the title bar and borders, so these have to be
        // on the screen too.
        QVERIFY2(area.contains(m_form->frameGeometry()),
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(m_form->frameGeometry().x())
                           .arg(m_form->frameGeometry().y())
                           .arg(m_form->frameGeometry().width())
                           .arg(m_form->frameGeometry().height())));
    }

    void theStatusIsNeverCutOff()
    {
        // A work folder whose path is far longer than the status line.
        QString deep = m_programDir->path();
        // Each level adds 28 characters, so the eight of them lengthen the path by 224.
        for (int level = 0; level < 8; ++level)
            deep += QStringLiteral("/a-rather-long-folder-name-%1").arg(level);
        QVERIFY(QDir().mkpath(deep));
        // The form made by init works in the plain program folder, so it is replaced by one that
        // works in the deep folder but shares the same m_desktop.
        m_form = std::make_unique<TForm1>(m_desktop.services(), deep);
        m_form->show();
        // The layout gets its real sizes once the window is on the screen, and the checks below
        // measure them.
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"a"}));
        const QString list = deep + "/Spisok_Textur.txt";
        // The list can be written but not opened, which adds a sentence to the status and makes it
        // longer still.
        m_desktop.unopenable = QStringList{list};
        m_desktop.answers = QStringList{m_modelsDir->path()};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QTRY_VERIFY(idle());
        QLabel *status = m_form->Label1;
        // For a label that wraps its text, heightForWidth is the height that all its lines need at
        // the present width.
        QVERIFY(status->height() >= status->heightForWidth(status->width()));
        QVERIFY(m_form->Results->geometry().top() > status->geometry().bottom());
        // The ellipsis shows that the path was shortened in the label, while the tool tip checked
        // below still holds the whole of it.
        QVERIFY(status->text().contains(QStringLiteral("…")));
        QVERIFY(status->text().endsWith(QStringLiteral("Не удалось открыть Spisok_Textur.txt; откройте его сами.")));
        QVERIFY(status->toolTip().contains(list));
        // A line wider than the label passes if it has a space, since it can wrap there; a line
        // without one would run out of the label.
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
        // The list was written all the same, so its counts and path stay in the text and the
        // request to open it by hand follows after a space.
        QCOMPARE(m_form->Label1->toolTip(),
            QStringLiteral(
                "Моделей: 1, имён текстур: 1, различных: 1; список: %1 Не удалось открыть Spisok_Textur.txt; "
                "откройте его сами.")
                .arg(list));
    }

    void closingDuringAJobStopsItAndWritesNothing()
    {
        // So many models make it likely that the job is still busy when the window closes.
        for (int i = 0; i < 3000; ++i)
            writeFile(m_modelsDir->path(), QStringLiteral("m%1.ogf").arg(i), modelNaming({"a", "b"}));
        m_desktop.answers = QStringList{m_modelsDir->path()};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        // The second condition covers a fast machine: a job already over has set the bar back to
        // 0, and waiting for progress alone would run out of time.
        QTRY_VERIFY(m_form->ProgressBar1->value() > 0 || !m_form->jobRunning());
        m_form->close();
        // Checked without a wait: close must not return while the job is still running.
        QVERIFY(!m_form->jobRunning());
        QTest::qWait(50); // let whatever the job had queued for the window arrive
        // If the job got to its end before the window closed, its list was opened and the file is
        // there by right. The check applies when nothing was opened, that is, when the job was
        // stopped on its way.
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
        // sleep_for handles no events, so the failure of the job is still waiting to be told to
        // the window at this point. A wait with qWait would have let the error appear before the
        // close.
        m_form->close();
        QVERIFY(!m_form->jobRunning());
        // Events run again from here, so an error still queued for the closed window would now
        // show up in the messages.
        QTest::qWait(100);
        QVERIFY(m_desktop.messages.isEmpty());
        // Destroys the form here and not in cleanup, then runs events once more, so that something
        // still on its way to the destroyed window would come to light within this test.
        m_form.reset();
        QTest::qWait(50);
    }

    void failedJobShowsItsErrorAndReturnsToIdle()
    {
        writeFile(m_modelsDir->path(), "m.ogf", modelNaming({"a"}));
        // A folder that bears the list's name makes writing the list fail, while reading the
        // models still works.
        QVERIFY(QDir(m_programDir->path()).mkdir("Spisok_Textur.txt"));
        m_desktop.answers = QStringList{m_modelsDir->path()};
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QTRY_VERIFY(idle());
        QCOMPARE(m_desktop.messages.size(), 1);
        QCOMPARE(m_desktop.messages[0].icon, QMessageBox::Critical);
        // An error from a running job has the program's name as its caption, whereas the refusals
        // that come before a job are headed "Ошибка".
        QCOMPARE(m_desktop.messages[0].caption, QStringLiteral("Kelvarn"));
        QVERIFY(m_desktop.messages[0].text.contains("Spisok_Textur.txt"));
        QVERIFY(m_desktop.opened.isEmpty());
        // The bar goes back to 0 after a failure just as it does after a job that went well.
        QCOMPARE(m_form->ProgressBar1->value(), 0);
    }
};

// QTEST_MAIN creates the application object and runs the slots of the class. The .moc file has to
// be included below the class, since a class with Q_OBJECT defined in a .cpp has its generated
// code compiled as part of that same file.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
