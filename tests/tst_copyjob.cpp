/*
 * Runs CopyTextures over a small temporary tree of models and source textures, then checks the
 * copied files, the missing-texture report, the calls the form recorded and the counters in the
 * result. init() builds the tree afresh before each test or data row. Tests alter it and then call
 * run(), which makes a job record from the current folder members and passes it on with a
 * recording form. The folders are members because one test moves the source, and run() has to pick
 * up the new path.
 */
#include "CopyTextures.h"
#include "TestTree.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Packs the awkward lines into one sequence: a padded name with an extension, a blank line, the
// same frame in other letter case, a bare name that is found beside the sequence as fx/fire02.dds,
// a nested sequence, and the sequence itself, which would loop if it were followed again.
const QByteArray kFireSequence("05\r\n  fx\\fire01.tga\t\r\n\r\nfx\\FIRE01\r\nfire02\r\nfx\\fire_nested\r\nfx\\fire\r\n");

} // namespace

class TestCopyJob : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_work;
    QString m_models;
    QString m_source;

    clltr newJob() const
    {
        clltr job = newJobRecord(m_work, QStringLiteral("windows-1251"));
        job.ModelsDir = m_models;
        job.SourceTexturesDir = m_source;
        return job;
    }

    // The form is local and copied out only after the job has ended, so a caller that passes
    // formOut sees the finished recording; null means the caller needs just the result.
    JobResult run(bool bump = false, RecordingForm *formOut = nullptr)
    {
        RecordingForm form;
        form.bump = bump;
        clltr job = newJob();
        const JobResult result = CopyTextures(form, job);
        if (formOut)
            *formOut = form;
        return result;
    }

    QString target(const QString &relative) const { return m_work + "/textures/" + relative; }

private slots:
    void init()
    {
        // Replacing the pointer destroys the previous QTemporaryDir, which removes the folder the
        // earlier test worked in.
        m_dir = std::make_unique<QTemporaryDir>();
        m_work = m_dir->filePath("work");
        m_models = m_dir->filePath("models");
        m_source = m_dir->filePath("source");
        // The models name orig\exact and orig\case. Only the first is excused, so this list is
        // matched with letter case, unlike the files in the source folder.
        writeFile(m_work, "OrigTextur.txt", "orig\\exact\r\nORIG\\case\r\n");
        // This is the file ..\outside\secret would reach from the source folder. Since it exists,
        // its place among the missing shows that the name was refused and not just absent.
        writeFile(m_dir->path(), "outside/secret.dds", "secret");
        writeFile(m_source, "act/act_a.dds", "image a");
        // act_a has both an image and a sequence. The image wins, so this file does not appear
        // among the expected copies.
        writeFile(m_source, "act/act_a.seq", "1\r\nact\\nothing\r\n");
        writeFile(m_source, "act/Act_Mixed.dds", "mixed case");
        writeFile(m_source, "act/act_b.dds", "image b");
        writeFile(m_source, "act/act_b_bump.dds", "bump b");
        writeFile(m_source, "fx/fire.seq", kFireSequence);
        writeFile(m_source, "fx/fire01.dds", "frame 1");
        writeFile(m_source, "fx/fire02.dds", "frame 2");
        writeFile(m_source, "fx/fire_nested.seq", "1\r\nfx\\fire03\r\n");
        writeFile(m_source, "fx/fire03.dds", "frame 3");
        writeFile(m_source, "ui/Variation Mod/gp5a.dds", "spaced");
        writeFile(m_models, "m1.ogf", modelNaming({"act\\act_a", "act\\act_mixed", "fx\\fire", "missing\\one", "orig\\exact",
                                                   "orig\\case", "..\\outside\\secret"}));
        writeFile(m_models, "sub/m2.ogf", modelNaming({"missing\\one", "act\\act_b", "missing\\one", "ui\\Variation Mod\\gp5a"}));
        writeFile(m_models, "m3.ogf", modelNaming({"act\\act_a"}));
    }

    void copiesFoundTexturesAndReportsTheRest()
    {
        RecordingForm form;
        const JobResult result = run(true, &form);
        QVERIFY2(result.ok(), qPrintable(result.error));
        const QMap<QString, QByteArray> expected{
            {"act/act_a.dds", "image a"},        {"act/Act_Mixed.dds", "mixed case"}, {"act/act_b.dds", "image b"},
            {"act/act_b_bump.dds", "bump b"},    {"fx/fire.seq", kFireSequence},      {"fx/fire01.dds", "frame 1"},
            {"fx/fire02.dds", "frame 2"},        {"fx/fire_nested.seq", "1\r\nfx\\fire03\r\n"},
            {"fx/fire03.dds", "frame 3"},        {"ui/Variation Mod/gp5a.dds", "spaced"}};
        QCOMPARE(filesBelow(m_work + "/textures"), expected);
        // Only models with something missing get a number: m3.ogf lacks nothing, so sub/m2.ogf is
        // number 2. A name repeated within a model is listed each time.
        QCOMPARE(readFile(m_work + "/No_Textur.txt"),
                 QByteArray("\xcd\xe5 \xed\xe0\xe9\xe4\xe5\xed\xfb \xf2\xe5\xea\xf1\xf2\xf3\xf0\xfb--\r\n---------------------\r\n"
                            "\r\n1: m1.ogf\r\n\t1: missing\\one\r\n\t2: orig\\case\r\n\t3: ..\\outside\\secret\r\n"
                            "\r\n2: sub/m2.ogf\r\n\t1: missing\\one\r\n\t2: missing\\one\r\n"));
        QCOMPARE(form.opened, QStringList({m_work + "/textures", m_work + "/No_Textur.txt"}));
        // One step for each of the three models, then back to 0 at the end.
        QCOMPARE(form.positions, QList<int>({1, 2, 3, 0}));
        QCOMPARE(result.copiedFiles, expected.size());
        // Three from m1.ogf and two from sub/m2.ogf, where the repeated name counts twice.
        QCOMPARE(result.missingTextures, 5);
        // Counts every name read, found or not: 7 + 4 + 1.
        QCOMPARE(result.textureNameCount, 12);
    }

    void bumpVariantsOnlyWhenAsked()
    {
        QVERIFY(run(false).ok());
        QVERIFY(QFileInfo::exists(target("act/act_b.dds")));
        QVERIFY(!QFileInfo::exists(target("act/act_b_bump.dds")));
    }

    void secondRunLeavesExistingFilesAlone()
    {
        QVERIFY(run().ok());
        writeFile(m_work, "textures/act/act_a.dds", "edited by hand");
        QVERIFY(QFile::remove(target("fx/fire02.dds")));
        const JobResult again = run();
        QVERIFY(again.ok());
        // Only the removed fire02.dds is copied again; act_a.dds stays although its contents now
        // differ from the source.
        QCOMPARE(again.copiedFiles, 1);
        QCOMPARE(readFile(target("act/act_a.dds")), QByteArray("edited by hand"));
        QCOMPARE(readFile(target("fx/fire02.dds")), QByteArray("frame 2"));
    }

    void nothingMissingWritesNoReport()
    {
        writeFile(m_work, "No_Textur.txt", "from an earlier run");
        QVERIFY(QFile::remove(m_models + "/m1.ogf") && QFile::remove(m_models + "/sub/m2.ogf"));
        // The one name left is on the orig list, so it is neither copied nor missing, and the old
        // report is not touched.
        writeFile(m_models, "m3.ogf", modelNaming({"orig\\exact"}));
        RecordingForm form;
        QVERIFY(run(false, &form).ok());
        QCOMPARE(readFile(m_work + "/No_Textur.txt"), QByteArray("from an earlier run"));
        QVERIFY(form.opened.isEmpty()); // nothing copied: no textures folder to open
    }

    void refusesToCopyAFolderOntoItself_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("same path") << false;
        QTest::newRow("through a link") << true;
    }

    void refusesToCopyAFolderOntoItself()
    {
        QFETCH(bool, throughLink);
        QVERIFY(QDir().rename(m_source, m_work + "/textures"));
        m_source = m_work + "/textures";
        if (throughLink) {
            QVERIFY(QFile::link(m_source, m_dir->filePath("link")));
            m_source = m_dir->filePath("link");
        }
        const QMap<QString, QByteArray> before = filesBelow(m_source);
        const JobResult result = run();
        // The error quotes the path as the job was given it, so the second row expects the link
        // and not its target.
        QVERIFY(result.error.contains(m_source));
        QCOMPARE(filesBelow(m_source), before);
        QVERIFY(!QFileInfo::exists(m_work + "/No_Textur.txt"));
    }

    void failedCopyIsReportedAndTheJobGoesOn()
    {
        // A plain file named act keeps the folder from being made, so the three textures below it
        // fail. act_a is named by two models but fails only once.
        writeFile(m_work, "textures/act", "a file where a folder must go");
        const JobResult result = run();
        QVERIFY(result.ok());
        QCOMPARE(result.failedCopies.size(), 3); // act_a, Act_Mixed, act_b
        QVERIFY(result.failedCopies[1].contains(m_source + "/act/act_a.dds")); // sorted: "Act_Mixed" first
        QCOMPARE(readFile(target("fx/fire03.dds")), QByteArray("frame 3"));
        // The source file exists, so this is a failed copy and not a missing texture; the two are
        // reported apart.
        QVERIFY(!readFile(m_work + "/No_Textur.txt").contains("act_a"));
    }

    void missingOrigListIsAnError()
    {
        QVERIFY(QFile::remove(m_work + "/OrigTextur.txt"));
        const JobResult result = run();
        QVERIFY(result.error.contains("OrigTextur.txt"));
        // The orig list has to be readable before anything is copied, so not even the target
        // folder appears.
        QVERIFY(!QFileInfo::exists(m_work + "/textures"));
    }
};

QTEST_GUILESS_MAIN(TestCopyJob)
#include "tst_copyjob.moc"
