/*
 * Tests the two steps that come before any list or copy: finding the model files below a folder,
 * and reading the texture names out of one model. findBelow() runs the search on a fresh job
 * record and strips the root, so expected results can be short relative paths. The reading tests
 * go through ModelReader and then ReadModelTextures, which puts the names into the job.
 */
#include "ModelScan.h"
#include "TestTree.h"

#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

class TestModelScan : public QObject {
    Q_OBJECT

    QStringList findBelow(const QString &root)
    {
        clltr job;
        FindModelFiles(root, job);
        QStringList relative;
        // The extra 1 skips the separator after the root, so root must not end in a slash.
        for (const QString &path : job.Models)
            relative.append(path.mid(root.size() + 1));
        return relative;
    }

private slots:
    void listsInNtfsOrderOwnFilesFirst()
    {
        QTemporaryDir dir;
        // a.ogf beside A.OGF needs a case-sensitive file system. "ogf" without a dot, c.txt and
        // everything hidden, including a file in a hidden folder, must stay out.
        for (const char *name : {"b.ogf", "_x.ogf", "a.ogf", "A.OGF", "c.txt", ".hidden.ogf", "Sub/z.ogf",
                                 "Sub/deep/y.ogf", "_sub2/w.Ogf", ".hid/v.ogf", "Äx.ogf", "ogf"})
            writeFile(dir.path(), QString::fromUtf8(name), "m");
        // Upper case first: "_" sorts after the letters; ties go to the exact name.
        QCOMPARE(findBelow(dir.path()), QStringList({"A.OGF", "a.ogf", "b.ogf", "_x.ogf", "Äx.ogf", "Sub/z.ogf",
                                                     "Sub/deep/y.ogf", "_sub2/w.Ogf"}));
    }

    void passesOverSpecialFilesAndEndsLinkCycles()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        writeFile(root, "real.ogf", "m");
        // A folder whose name ends like a model: it is entered but not listed itself.
        writeFile(root, "x.ogf/inside.ogf", "m");
        QVERIFY(mkfifo(QFile::encodeName(root + "/fifo.ogf").constData(), 0600) == 0);
        QVERIFY(QFile::link(root + "/nowhere", root + "/dangling.ogf"));
        // A link to a regular file counts as a model, in contrast to the links to nothing and to a
        // device.
        QVERIFY(QFile::link(root + "/real.ogf", root + "/link.ogf"));
        QVERIFY(QFile::link("/dev/null", root + "/device.ogf"));
        QVERIFY(QFile::link(root, root + "/x.ogf/loop"));
        // Had the loop been followed, real.ogf would show up a second time as x.ogf/loop/real.ogf.
        QCOMPARE(findBelow(root), QStringList({"link.ogf", "real.ogf", "x.ogf/inside.ogf"}));
    }

    void readsNamesNumberedOrBare()
    {
        QTemporaryDir dir;
        writeFile(dir.path(), "m.ogf", modelNaming({"act\\a", "\xf5z", "act\\a"}));
        ModelReader reader(QStringLiteral("windows-1251"));
        const ModelNames model = reader.read(dir.filePath("m.ogf"));
        QCOMPARE(model.error, QString());
        clltr job;
        // Stale names from an earlier model have to be replaced and not added to, since one job
        // record serves many models.
        job.Textures = QStringList{"left from the model before"};
        ReadModelTextures(job, model);
        QCOMPARE(job.Textures, QStringList({"act\\a", "хz", "act\\a"}));
        // The same names are filled in again, now with a number counted from 1; the repeated name
        // gets a number of its own.
        job.Numbered = true;
        ReadModelTextures(job, model);
        QCOMPARE(job.Textures, QStringList({"1: act\\a", "2: хz", "3: act\\a"}));
    }

    void unreadableModelGivesNoNamesAndSaysWhy()
    {
        QTemporaryDir dir;
        ModelReader reader(QStringLiteral("windows-1251"));
        writeFile(dir.path(), "m.ogf", modelNaming({"a"}));
        // A good read comes first so that names kept inside the reader would show up in the failed
        // read that follows.
        QCOMPARE(reader.read(dir.filePath("m.ogf")).names.size(), 1);
        const ModelNames gone = reader.read(dir.filePath("gone.ogf"));
        QVERIFY2(gone.error.contains(dir.filePath("gone.ogf")), qPrintable(gone.error));
        QVERIFY(gone.names.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestModelScan)
#include "tst_modelscan.moc"
