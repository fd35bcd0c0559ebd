/*
 * Runs ListTextures over temporary models and compares the list file byte for byte with text put
 * together by block(). init() gives every test two new folders, one for the job's output and one
 * for the models, and newJob() points a job record at them. The tests also watch the form: its
 * range, its progress, its lock and the files it was asked to open, on success as well as on
 * failure.
 */
#include "ListTextures.h"
#include "TestTree.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Builds the expected entry for one model. Names stay raw bytes and are numbered from 1 in file
// order; an empty list gives just the frame, which is how a model without names appears.
QByteArray block(const QByteArray &path, const QList<QByteArray> &names)
{
    QByteArray text = "#####################\r\n" + path + "\r\nTextures-------------\r\n";
    for (qsizetype n = 0; n < names.size(); ++n)
        text += QByteArray::number(n + 1) + ": " + names[n] + "\r\n";
    return text + "---------------------\r\n#####################\r\n\r\n\r\n\r\n";
}

} // namespace

class TestListJob : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_workDir;
    std::unique_ptr<QTemporaryDir> m_modelsDir;
    QDir m_work;
    QDir m_models;

    clltr newJob() const
    {
        clltr job = newJobRecord(m_work.path(), QStringLiteral("windows-1251"));
        job.ModelsDir = m_models.path();
        return job;
    }

private slots:
    void init()
    {
        // Assigning the new folders deletes those of the previous test. The QDir members hold only
        // a path, so they have to be set again afterwards.
        m_workDir = std::make_unique<QTemporaryDir>();
        m_modelsDir = std::make_unique<QTemporaryDir>();
        m_work.setPath(m_workDir->path());
        m_models.setPath(m_modelsDir->path());
    }

    void writesEveryModelByteForByte()
    {
        writeFile(m_models.path(), "b.ogf", modelNaming({"act\\act_b", "\xf5\xe0r", "act\\act_b"}));
        // 300 bytes without a zero hold no name, yet the model still counts and gets its own empty
        // entry.
        writeFile(m_models.path(), "a.ogf", QByteArray(300, 'x'));
        writeFile(m_models.path(), "sub/c.ogf", modelNaming({"fx\\fx_c"}));
        writeFile(m_work.path(), "Spisok_Textur.txt", "old contents that must go");
        RecordingForm form;
        clltr job = newJob();
        const JobResult result = ListTextures(form, job);

        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.modelCount, 3);
        // Three names from b.ogf, the repeated one counted twice, and one from sub/c.ogf.
        QCOMPARE(result.textureNameCount, 4);
        // Files come in sorted order with subfolders last, not in the order they were written
        // above.
        QCOMPARE(readFile(job.ListFileName), block("a.ogf", {}) + block("b.ogf", {"act\\act_b", "\xf5\xe0r", "act\\act_b"})
                                                 + block("sub/c.ogf", {"fx\\fx_c"}));
        QCOMPARE(form.opened, QStringList{job.ListFileName});
        QCOMPARE(form.rangeMax, 3);
        QCOMPARE(form.positions, QList<int>({1, 2, 3, 0}));
        QVERIFY(!form.locked);
        // Locked once for the whole job and not once per model; the line before shows that it was
        // released.
        QCOMPARE(form.locks, 1);
    }

    void noModelsGivesAnEmptyFileStillOpened()
    {
        RecordingForm form;
        clltr job = newJob();
        QVERIFY(ListTextures(form, job).ok());
        // The file is created even with nothing to list, because the form is asked to open it in
        // this case too.
        QVERIFY(QFileInfo(job.ListFileName).exists());
        QCOMPARE(QFileInfo(job.ListFileName).size(), 0);
        QCOMPARE(form.opened.size(), 1);
        QCOMPARE(form.rangeMax, 0);
    }

    void vanishedModelIsReportedAndTheRestListed()
    {
        writeFile(m_models.path(), "a.ogf", modelNaming({"a"}));
        writeFile(m_models.path(), "b.ogf", modelNaming({"b"}));
        SteppingForm form;
        form.afterModelsFound = [this] { QFile::remove(m_models.filePath("a.ogf")); };
        clltr job = newJob();
        const JobResult result = ListTextures(form, job);
        QVERIFY(result.ok());
        QCOMPARE(result.unreadableModels.size(), 1);
        QVERIFY(result.unreadableModels[0].contains(m_models.filePath("a.ogf")));
        // The model removed after the search keeps its entry without names, so a reader of the
        // list still sees that it was found.
        QCOMPARE(readFile(job.ListFileName), block("a.ogf", {}) + block("b.ogf", {"b"}));
    }

    void unwritableListIsAnErrorAndOpensNothing()
    {
        writeFile(m_models.path(), "a.ogf", modelNaming({"a"}));
        // A folder that already has the list's name makes the write fail, whatever rights the user
        // running the test has.
        QVERIFY(m_work.mkdir("Spisok_Textur.txt"));
        RecordingForm form;
        clltr job = newJob();
        const JobResult result = ListTextures(form, job);
        QVERIFY(result.error.contains(job.ListFileName));
        QVERIFY(form.opened.isEmpty());
        QVERIFY(!form.locked);
        // An error path also has to set the progress back, as a successful job does.
        QCOMPARE(form.positions.last(), 0);
    }

    void refusesAMissingModelsFolder()
    {
        RecordingForm form;
        clltr job = newJob();
        job.ModelsDir = m_models.filePath("nowhere");
        QVERIFY(ListTextures(form, job).error.contains(job.ModelsDir));
        // The models folder is checked before any output is made, so no empty list is left that
        // could pass for a real result.
        QVERIFY(!QFileInfo::exists(job.ListFileName));
        QVERIFY(!form.locked);
    }
};

QTEST_GUILESS_MAIN(TestListJob)
#include "tst_listjob.moc"
