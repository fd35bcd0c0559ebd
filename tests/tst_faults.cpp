/*
 * Puts the list and copy jobs under conditions that rarely occur by themselves: special files,
 * huge or odd input, files that change during the job, failed writes, a killed process and names
 * that point outside the folders. init() lays out work and source below one temporary root, and
 * the tests add models, which they read through newJob(). Most tests call the jobs in this
 * process; those that need a size limit or a kill start the command-line program instead, with the
 * work folder as its current folder.
 */
#include "CopyTextures.h"
#include "ListTextures.h"
#include "ModelScan.h"
#include "CliRun.h"
#include "TestTree.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/stat.h>


class TestFaults : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Parent of all the job's folders, so comparing everything below it also shows writes that
    // landed outside work.
    QString m_root;

    clltr newJob() const
    {
        clltr job = newJobRecord(m_root + "/work", QStringLiteral("windows-1251"));
        job.ModelsDir = m_root + "/models";
        job.SourceTexturesDir = m_root + "/source";
        return job;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_root = m_dir->path();
        // The copy job fails without an orig list, so an empty one is always there; tests that
        // need entries overwrite it.
        writeFile(m_root, "work/OrigTextur.txt", "");
        QVERIFY(QDir().mkpath(m_root + "/source"));
    }

    void specialFilesAreSkippedOrNotFound_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"fifo", "link to /dev/zero", "link to /dev/null", "folder"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    void specialFilesAreSkippedOrNotFound()
    {
        QFETCH(QString, kind);
        // A failed QVERIFY is a bare return, so it works only in a function that returns void, as
        // this lambda does.
        const auto makeSpecial = [&kind](const QString &path) {
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            if (kind == "fifo")
                QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
            else if (kind == "folder")
                QVERIFY(QDir().mkpath(path));
            else
                QVERIFY(QFile::link(kind.mid(8), path));
        };
        writeFile(m_root, "models/real.ogf", modelNaming({"t", "s"}));
        makeSpecial(m_root + "/models/x.ogf");
        makeSpecial(m_root + "/source/t.dds");
        makeSpecial(m_root + "/source/s.seq");
        RecordingForm form;
        clltr job = newJob();
        const JobResult result = CopyTextures(form, job);
        QVERIFY2(result.ok(), qPrintable(result.error));
        // Only real.ogf counts. Opening the fifo would wait for a writer and reading /dev/zero
        // would never end, so x.ogf has to be passed over without being read.
        QCOMPARE(result.modelCount, 1);
        // Both t and s have a source entry of the right name, but since it is not a regular file
        // they count as missing.
        QCOMPARE(result.missingTextures, 2);
        QVERIFY(!QFileInfo::exists(m_root + "/work/textures"));
    }

    void oddModels_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("listed");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        // 100 << 20 is 104857600 bytes. Every byte looks like the start of "models", but without a
        // zero byte there can be no name.
        QTest::newRow("100 MB without a zero byte") << QByteArray(100 << 20, 'm') << QByteArray();
        // The first "models" has no zero before it and gives nothing; the zero after it opens the
        // name "a", which the second one closes.
        QTest::newRow("models at the very start") << QByteArray("models\0a\0models", 15) << QByteArray("1: a\r\n");
        QTest::newRow("models at the very end") << QByteArray("\0a\0models", 9) << QByteArray("1: a\r\n");
        // A name goes into the list as it stands, so its own break splits the numbered line in
        // two.
        QTest::newRow("line breaks inside a name") << QByteArray("\0a\r\nb\0models", 12) << QByteArray("1: a\r\nb\r\n");
    }

    void oddModels()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, listed);
        writeFile(m_root, "models/m.ogf", bytes);
        RecordingForm form;
        clltr job = newJob();
        QVERIFY(ListTextures(form, job).ok());
        QCOMPARE(readFile(job.ListFileName),
                 "#####################\r\nm.ogf\r\nTextures-------------\r\n" + listed
                     + "---------------------\r\n#####################\r\n\r\n\r\n\r\n");
    }

    void deepAndWideTrees()
    {
        QString deep = m_root + "/deep";
        // 2000 levels add 4000 characters, which leaves under 100 of Linux's 4096-byte path limit
        // for the temporary folder, "/deep" and "/bottom.ogf". More levels would make the file
        // impossible to create by its full path.
        for (int level = 0; level < 2000; ++level)
            deep += "/d";
        writeFile(deep, "bottom.ogf", "x");
        for (int i = 0; i < 50000; ++i)
            writeFile(m_root, QStringLiteral("wide/m%1.ogf").arg(i), QByteArray());
        clltr job;
        FindModelFiles(m_root + "/deep", job);
        QCOMPARE(job.Models, QStringList{deep + "/bottom.ogf"});
        // Emptied so that the count of 50000 cannot include the file found in the deep tree.
        job.Models.clear();
        FindModelFiles(m_root + "/wide", job);
        QCOMPARE(job.Models.size(), 50000);
    }

    void modelTurningIntoAFifoAfterTheListingDoesNotHang()
    {
        writeFile(m_root, "models/m.ogf", modelNaming({"a"}));
        SteppingForm form;
        // The swap happens after the search has accepted m.ogf as a regular file, so the reader
        // has to check the kind again; a plain open would block, as nobody writes to the fifo.
        form.afterModelsFound = [this] {
            const QString model = m_root + "/models/m.ogf";
            QFile::remove(model);
            mkfifo(QFile::encodeName(model).constData(), 0600);
        };
        clltr job = newJob();
        const JobResult result = ListTextures(form, job);
        QVERIFY(result.ok());
        QCOMPARE(result.unreadableModels.size(), 1);
        QVERIFY(result.unreadableModels[0].contains("not a regular file"));
    }

    void textureVanishingBeforeItsCopyIsAFailedCopy()
    {
        writeFile(m_root, "models/m.ogf", modelNaming({"a", "b"}));
        writeFile(m_root, "source/a.dds", "a");
        writeFile(m_root, "source/b.dds", "b");
        SteppingForm form;
        // The texture is already known to the job when it disappears, which is why it ends up as a
        // failed copy and not as a missing texture.
        form.afterModelsFound = [this] { QFile::remove(m_root + "/source/a.dds"); };
        clltr job = newJob();
        const JobResult result = CopyTextures(form, job);
        QVERIFY(result.ok());
        QCOMPARE(result.failedCopies.size(), 1);
        QVERIFY(result.failedCopies[0].contains("a.dds"));
        QCOMPARE(filesBelow(m_root + "/work/textures"), (QMap<QString, QByteArray>{{"b.dds", "b"}}));
    }

    void failedWritesKeepOldFilesAndLeaveNoPieces()
    {
        // The limit used below is 100 bytes. With one missing name the report would take about 84
        // bytes and fit; the second brings it to about 111.
        writeFile(m_root, "models/m.ogf", modelNaming({"small", "big", "missing\\first_of_two", "missing\\second_of_two"}));
        writeFile(m_root, "source/small.dds", "s");
        writeFile(m_root, "source/big.dds", QByteArray(64 * 1024, 'b'));
        writeFile(m_root, "work/Spisok_Textur.txt", "old list");
        writeFile(m_root, "work/No_Textur.txt", "old report");
        const QStringList list{"list", "../models"};
        const QStringList copy{"copy", "../models", "../source"};

        CliRun run = runCli(list, m_root + "/work", {.fileSizeLimit = 100});
        // The list's frame lines and four names exceed 100 bytes, so the write fails and the old
        // list has to survive.
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("Spisok_Textur.txt"), qPrintable(run.err));
        run = runCli(copy, m_root + "/work", {.fileSizeLimit = 100});
        QCOMPARE(run.status, 1); // the report does not fit
        QVERIFY2(run.err.contains("No_Textur.txt"), qPrintable(run.err));
        QVERIFY(run.err.contains("big.dds"));
        // The full listing also proves that no part of big.dds and no temporary file stays behind,
        // while small.dds, at one byte, was copied.
        QCOMPARE(filesBelow(m_root + "/work"),
                 (QMap<QString, QByteArray>{{"OrigTextur.txt", ""}, {"Spisok_Textur.txt", "old list"},
                                            {"No_Textur.txt", "old report"}, {"textures/small.dds", "s"}}));

        run = runCli(copy, m_root + "/work");
        // Two names are still missing here, yet the status is 0: missing textures do not make the
        // run fail.
        QCOMPARE(run.status, 0);
        QCOMPARE(readFile(m_root + "/work/textures/big.dds"), QByteArray(64 * 1024, 'b'));
    }

    void killedCopyIsFinishedByTheNextRun()
    {
        QList<QByteArray> names;
        // 400 files of 512 KiB make 200 MiB, enough work for the kill to arrive while copying is
        // under way.
        for (int i = 0; i < 400; ++i) {
            names.append("t" + QByteArray::number(i));
            writeFile(m_root, QStringLiteral("source/t%1.dds").arg(i), QByteArray(512 * 1024, char('a' + i % 26)));
        }
        writeFile(m_root, "models/m.ogf", modelNaming(names));
        QProcess first;
        first.setWorkingDirectory(m_root + "/work");
        first.start(KELVARN_CLI, {"copy", "../models", "../source"});
        QVERIFY(first.waitForStarted());
        // count() includes "." and "..", so more than 4 means at least three entries. The second
        // condition ends the wait if the program finishes first.
        QTRY_VERIFY_WITH_TIMEOUT(QDir(m_root + "/work/textures").count() > 4 || first.state() == QProcess::NotRunning, 20000);
        first.kill();
        first.waitForFinished();
        // Then nothing was interrupted and the rest proves little, but a fast machine is no reason
        // to fail, so this only warns.
        if (filesBelow(m_root + "/work/textures").size() >= 400)
            QWARN("the first run ended before it was killed");
        QCOMPARE(runCli({"copy", "../models", "../source"}, m_root + "/work").status, 0);
        // Existing targets are left alone by a later run, so a half-written file under its final
        // name would stay short and show up here, as would any leftover piece.
        QCOMPARE(filesBelow(m_root + "/work/textures"), filesBelow(m_root + "/source"));
    }

    void namesNeverReachOutsideTheFolders()
    {
        writeFile(m_root, "secret.dds", "secret");
        // Taken from source/fx, the first line leads to secret.dds in the root; taken from source,
        // so does the second. The third is its absolute path.
        writeFile(m_root, "source/fx/fire.seq", "1\r\n..\\..\\secret.tga\r\nfx\\..\\..\\secret\r\n" + m_root.toUtf8() + "/secret\r\n");
        writeFile(m_root, "models/m.ogf", modelNaming({"..\\secret", "fx\\..\\..\\secret", m_root.toUtf8() + "/secret",
                                                      "C:\\secret", "\\\\server\\share\\secret", "fx\\fire"}));
        const QMap<QString, QByteArray> before = filesBelow(m_root);
        RecordingForm form;
        clltr job = newJob();
        const JobResult result = CopyTextures(form, job);
        QVERIFY(result.ok());
        // Of the six names only fx\fire is found. The refused frames inside the sequence do not
        // add to the count.
        QCOMPARE(result.missingTextures, 5);
        QMap<QString, QByteArray> after = filesBelow(m_root);
        // take() removes the copied sequence while comparing it. Once the report is gone too,
        // whatever remains must equal the tree before the run, so any stray copy of the secret
        // would show.
        QCOMPARE(after.take("work/textures/fx/fire.seq"), before["source/fx/fire.seq"]);
        after.remove("work/No_Textur.txt");
        QCOMPARE(after, before);
    }

    void largeOrigListsInEveryEncoding_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<bool>("finalBreak");
        for (const char *encoding : {"UTF-16LE", "UTF-16BE", "UTF-8", "windows-1251"}) {
            QTest::addRow("%s, final break", encoding) << QString(encoding) << true;
            QTest::addRow("%s, none", encoding) << QString(encoding) << false;
        }
    }

    void largeOrigListsInEveryEncoding()
    {
        QFETCH(QString, encoding);
        QFETCH(bool, finalBreak);
        QStringList lines;
        // In UTF-16 the list comes to more than 8 million bytes, so line ends and letters fall at
        // many different offsets.
        for (int i = 0; i < 200000; ++i)
            lines.append(QStringLiteral("act\\текстура_%1").arg(i));
        QStringEncoder encoder(encoding.toLatin1().constData(), QStringConverter::Flag::WriteBom);
        QVERIFY(encoder.isValid());
        writeFile(m_root, "work/OrigTextur.txt", encoder.encode(lines.join("\r\n") + (finalBreak ? "\r\n" : "")));
        // Spells the last of the 200000 lines in windows-1251 bytes. It is excused only if the
        // list was read to its very end, which matters most in the rows without a final break.
        writeFile(m_root, "models/m.ogf", modelNaming({"act\\\xf2\xe5\xea\xf1\xf2\xf3\xf0\xe0_199999", "act\\gone"}));
        RecordingForm form;
        clltr job = newJob();
        const JobResult result = CopyTextures(form, job);
        QVERIFY(result.ok());
        QCOMPARE(result.missingTextures, 1);
    }

    void malformedUtf8OrigListReadsAsEmpty()
    {
        // The literal is split after the mark because the "a" of act would otherwise be read as
        // another hex digit of \xBF.
        writeFile(m_root, "work/OrigTextur.txt", "\xEF\xBB\xBF" "act\\a\r\n\xC3");
        writeFile(m_root, "models/m.ogf", modelNaming({"act\\a"}));
        RecordingForm form;
        clltr job = newJob();
        // act\a stands on the list, yet it is reported: the lone \xC3 at the end makes the whole
        // list count as empty.
        QCOMPARE(CopyTextures(form, job).missingTextures, 1);
    }
};

QTEST_GUILESS_MAIN(TestFaults)
#include "tst_faults.moc"
