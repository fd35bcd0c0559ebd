/*
 * Runs the command-line program through runCli in temporary folders and checks its exit status,
 * its two outputs and the files it leaves. The status is 2 for a wrong command line, 1 for a job
 * that could not be done, 3 for one that went through but passed over files, and 0 otherwise. One
 * folder of two models is made first and shared by most tests. Tests whose jobs write work in a
 * folder of their own, because exitStatuses expects no list in the shared one.
 */
#include "CliRun.h"
#include "TestTree.h"

#include <QTemporaryDir>
#include <QTest>


class TestCli : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_models;

private slots:
    // Qt Test calls this once, before the tests. The two models name three textures in all, which
    // is the 3 in the summaries below.
    void initTestCase()
    {
        // A full path, so that tests started in another folder can still name these models.
        m_models = m_dir.filePath("models");
        writeFile(m_models, "a.ogf", modelNaming({"act\\a", "act\\b"}));
        writeFile(m_models, "sub/b.ogf", modelNaming({"fx\\c"}));
        writeFile(m_dir.path(), "a-file", "");
    }

    void exitStatuses_data()
    {
        // The names and types here must match the QFETCH lines of exitStatuses. Relative folders
        // in args are below m_dir, where the program is started.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("no command") << QStringList{} << 2 << "list or copy";
        QTest::newRow("unknown command") << QStringList{"show", "models"} << 2 << "Unknown command";
        QTest::newRow("list without folder") << QStringList{"list"} << 2 << "list takes 1 folder";
        QTest::newRow("list with two folders") << QStringList{"list", "models", "x"} << 2 << "list takes 1 folder";
        QTest::newRow("unknown option") << QStringList{"list", "models", "--fast"} << 2 << "fast";
        QTest::newRow("bump with list") << QStringList{"list", "models", "--bump"} << 2 << "--bump";
        QTest::newRow("missing models folder") << QStringList{"list", "nowhere"} << 1 << "nowhere does not exist";
        QTest::newRow("models folder is a file") << QStringList{"list", "a-file"} << 1 << "a-file is not a folder";
        QTest::newRow("missing work folder") << QStringList{"list", "models", "--workdir", "nowhere"} << 1
                                             << "nowhere is not a folder";
        QTest::newRow("unknown code page") << QStringList{"list", "models", "--codepage", "klingon"} << 1
                                           << "Unknown code page: klingon";
        QTest::newRow("copy without OrigTextur.txt") << QStringList{"copy", "models", "models"} << 1
                                                     << "Не найден OrigTextur.txt, работа прекращена.";
    }

    void exitStatuses()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        const CliRun run = runCli(args, m_dir.path());
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // A refused command must not leave a list behind, not even an empty one.
        QVERIFY(!QFileInfo::exists(m_dir.filePath("Spisok_Textur.txt")));
    }

    void listWritesTheFileAndSumsUp()
    {
        QTemporaryDir work;
        // Started in one folder with another as --workdir, so the list can only be found if the
        // option is obeyed.
        const CliRun run = runCli({"list", m_models, "--workdir", work.path()}, m_dir.path());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, QStringLiteral("2 models read, 3 texture names, written to %1\n").arg(work.filePath("Spisok_Textur.txt")));
        // Numbers begin again with each model: fx\c is the third name read, yet it is 1 in its own
        // model.
        QVERIFY(readFile(work.filePath("Spisok_Textur.txt")).contains("sub/b.ogf\r\nTextures-------------\r\n1: fx\\c\r\n"));
    }

    void copyCopiesAndSumsUp()
    {
        QTemporaryDir work;
        // A name in this list is neither copied nor missing. Of the three names, act\a gives 2
        // files with its bump map, act\b is left out and fx\c is the 1 missing.
        writeFile(work.path(), "OrigTextur.txt", "act\\b\r\n");
        writeFile(work.path(), "source/act/a.dds", "a");
        writeFile(work.path(), "source/act/a_bump#.dds", "bump");
        const CliRun run = runCli({"copy", m_models, "source", "--bump"}, work.path());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("2 models read, 3 texture names; 2 files copied, 0 already present, 1 missing, 0 failed\n"));
        QCOMPARE(readFile(work.filePath("textures/act/a_bump#.dds")), QByteArray("bump"));
        QVERIFY(readFile(work.filePath("No_Textur.txt")).endsWith("1: sub/b.ogf\r\n\t1: fx\\c\r\n"));
    }

    void failedCopiesGiveStatus3()
    {
        QTemporaryDir work;
        writeFile(work.path(), "OrigTextur.txt", "");
        writeFile(work.path(), "source/act/a.dds", "a");
        // A file in the folder's place makes the copy fail for root too, which taking away
        // permissions would not. The empty list leaves act\b in, hence 2 missing.
        writeFile(work.path(), "textures/act", "a file where a folder must go");
        const CliRun run = runCli({"copy", m_models, "source"}, work.path());
        QCOMPARE(run.status, 3);
        QVERIFY2(run.err.contains("act/a.dds"), qPrintable(run.err));
        QVERIFY(run.out.endsWith("0 files copied, 0 already present, 2 missing, 1 failed\n"));
    }

    void copyRefusesItsOwnTarget()
    {
        QTemporaryDir work;
        writeFile(work.path(), "OrigTextur.txt", "");
        writeFile(work.path(), "textures/act/a.dds", "a");
        // The source is the very folder that copies go to, so the job must refuse before copying.
        const CliRun run = runCli({"copy", m_models, "textures"}, work.path());
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("textures"), qPrintable(run.err));
    }

    void unreadableModelsGiveStatus3()
    {
        QTemporaryDir work;
        // The program runs here without its privileges, and a temporary folder is open to its
        // owner only; it must be opened to all for the list to be written.
        QVERIFY(QFile::setPermissions(work.path(), QFileDevice::Permissions(0x7777)));
        writeFile(work.path(), "models/ok.ogf", modelNaming({"a"}));
        writeFile(work.path(), "models/locked.ogf", modelNaming({"b"}));
        // Root could read the file even with no permissions, which is why the run drops its
        // privileges.
        QVERIFY(QFile::setPermissions(work.filePath("models/locked.ogf"), QFileDevice::Permissions()));
        const CliRun run = runCli({"list", "models"}, work.path(), {.dropPrivileges = true});
        QCOMPARE(run.status, 3);
        QVERIFY2(run.err.contains(work.filePath("models/locked.ogf")), qPrintable(run.err));
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(readFile(work.filePath("Spisok_Textur.txt")).contains("ok.ogf\r\nTextures-------------\r\n1: a\r\n"));
    }
};

// Needs no display. The moc file is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
