/*
 * Checks the building blocks of the copy job one at a time: turning a texture name into a relative
 * path, finding that path in the source folder, taking a frame name from a sequence line, tidying
 * a sequence's lines, and splitting raw bytes into text lines. Apart from the index test, which
 * needs real files, these are table tests: a _data() function fills the rows and the function of
 * the same name runs once for each row.
 */
#include "CodePage.h"
#include "SequenceFile.h"
#include "SourceIndex.h"
#include "TestTree.h"
#include "TextFileReader.h"
#include "TextureNames.h"

#include <QTemporaryDir>
#include <QTest>

class TestCopyParts : public QObject {
    Q_OBJECT

private slots:
    void relativePaths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path"); // "<none>" when the name may not touch the disk
        QTest::newRow("windows separators") << "act\\act_a" << "act/act_a";
        QTest::newRow("posix separators") << "act/act_a" << "act/act_a";
        QTest::newRow("leading separator stays inside") << "\\fx\\fire01" << "fx/fire01";
        QTest::newRow("doubled separators and dots") << "act\\\\.\\act_a" << "act/act_a";
        QTest::newRow("spaces are part of names") << "act\\Variation Mod\\gp5a" << "act/Variation Mod/gp5a";
        QTest::newRow("parent folder") << "..\\secret" << "<none>";
        // One ".." would still be inside the source folder, but the second climbs out of it.
        QTest::newRow("parent folder inside") << "act\\..\\..\\secret" << "<none>";
        // A colon rules a name out wherever it stands, as a drive here and as a stream in the next
        // row.
        QTest::newRow("drive") << "C:\\Windows\\win" << "<none>";
        QTest::newRow("stream") << "act\\a:stream" << "<none>";
        // Leading separators are dropped, so a share turns into ordinary folders below the source
        // and cannot name another machine.
        QTest::newRow("unc share") << "\\\\server\\share\\a" << "server/share/a";
    }

    void relativePaths()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        // A refused name comes back without a value; value_or turns that into the marker text so
        // that both outcomes fit one column.
        QCOMPARE(textureRelativePath(name).value_or("<none>"), path);
    }

    void sourceIndexMatchesAnyCaseExactFirst()
    {
        QTemporaryDir dir;
        // a.dds and A.dds side by side need a file system that tells letter case apart.
        for (const char *name : {"act/a.dds", "act/A.dds", "Fx/Fire.dds", ".hidden/x.dds", "act/.y.dds"})
            writeFile(dir.path(), name, "x");
        const SourceIndex index(dir.path());
        QCOMPARE(index.find("act/a.dds"), QStringLiteral("act/a.dds"));
        QCOMPARE(index.find("act/A.dds"), QStringLiteral("act/A.dds"));
        // Neither file matches exactly, so the tie is settled by order: "A" sorts before "a".
        QCOMPARE(index.find("ACT/A.DDS"), QStringLiteral("act/A.dds"));
        QCOMPARE(index.find("fx/fire.dds"), QStringLiteral("Fx/Fire.dds"));
        // A path that is not found gives an empty string; so do hidden files and files in hidden
        // folders, even when spelled exactly.
        QCOMPARE(index.find("fx/fire.seq"), QString());
        QCOMPARE(index.find(".hidden/x.dds"), QString());
        QCOMPARE(index.find("act/.y.dds"), QString());
    }

    void frameNames_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("frame");
        QTest::newRow("no extension") << "ui\\ui_deadpda8" << "ui\\ui_deadpda8";
        QTest::newRow("tga extension") << "fx\\fx_stalker_001.tga" << "fx\\fx_stalker_001";
        QTest::newRow("bare name with extension") << "fire_01.dds" << "fire_01";
        // The endings cut off in the other rows have three letters; a shorter one counts as part
        // of the name.
        QTest::newRow("two-letter extension kept") << "fx\\a.tg" << "fx\\a.tg";
        // Nothing is left after the cut, so callers have to expect an empty frame name.
        QTest::newRow("just an extension") << ".dds" << "";
    }

    void frameNames()
    {
        QFETCH(QString, line);
        QFETCH(QString, frame);
        QCOMPARE(frameTextureName(line), frame);
    }

    void sequenceLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("normal");
        // The number line stays on top exactly as written, with its leading zero; the frames below
        // it are sorted and each is kept once.
        QTest::newRow("number line first, repeats once")
            << QStringList{"05", "fx\\b", "fx\\a", "fx\\b", "fx\\a"} << QStringList{"05", "fx\\a", "fx\\b"};
        QTest::newRow("ends trimmed, inner blanks kept")
            << QStringList{" \tact\\Variation Mod\\gp5a \t", "act\\Variation Mod\\gp5a"}
            << QStringList{"act\\Variation Mod\\gp5a"};
        // Lines that differ only in case are one frame, and the spelling met first survives.
        QTest::newRow("letter case collapses to the first")
            << QStringList{"1", "FX\\Fire", "fx\\fire"} << QStringList{"1", "FX\\Fire"};
        QTest::newRow("blank lines vanish") << QStringList{" ", "\t", "", " \t "} << QStringList{};
        QTest::newRow("no number line") << QStringList{"b", "a"} << QStringList{"a", "b"};
    }

    void sequenceLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, normal);
        QCOMPARE(NormalizeSequenceFile(lines), normal);
    }

    void textLinesAndMarks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("code page, all breaks") << QByteArray("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
        // A break ends a line and does not start one: two breaks give "a" and one empty line, not
        // two.
        QTest::newRow("final break adds no line") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
        QTest::newRow("code page letters") << QByteArray("\xf5\xe0") << QStringList{"ха"};
        // The size is passed because QByteArray would otherwise stop at the first zero byte and
        // the test would lose its point.
        QTest::newRow("zero ends the text") << QByteArray("a\nb\0c\nd", 7) << QStringList{"a", "b"};
        QTest::newRow("utf-8 mark") << QByteArray("\xEF\xBB\xBFх\r\ny") << QStringList{"х", "y"};
        // One bad byte voids the whole text, including the valid line before it; there is no
        // falling back to the code page.
        QTest::newRow("utf-8 mark, malformed") << QByteArray("\xEF\xBB\xBFok\n\xC3") << QStringList{};
        QTest::newRow("utf-16 le") << QByteArray("\xFF\xFEx\0\n\0\x45\x04", 8) << QStringList{"x", "х"};
        // "\r\n" is one break in two-byte text too, so no empty line comes between x and the next
        // letter.
        QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF\0x\0\r\0\n\x04\x45", 10) << QStringList{"x", "х"};
        // Nine bytes are the mark, three whole units and one stray byte, which is dropped.
        QTest::newRow("utf-16 le, odd length") << QByteArray("\xFF\xFEx\0\n\0y\0z", 9) << QStringList{"x", "y"};
        QTest::newRow("utf-16 be, odd length") << QByteArray("\xFE\xFF\0x\0", 5) << QStringList{"x"};
        QTest::newRow("utf-16, zero ends the text") << QByteArray("\xFF\xFEx\0\0\0y\0", 8) << QStringList{"x"};
        QTest::newRow("empty") << QByteArray() << QStringList{};
    }

    void textLinesAndMarks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        CodePage codePage(QStringLiteral("windows-1251"));
        QCOMPARE(textLines(bytes, codePage), lines);
    }
};

QTEST_GUILESS_MAIN(TestCopyParts)
#include "tst_copyparts.moc"
