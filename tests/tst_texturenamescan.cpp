/*
 * Checks findTextureNames in two ways: against hand-written cases, and against referenceScan(), a
 * slow but simple version of the same rule, on thousands of random inputs. The hand-written cases
 * run through both, so the reference is itself tested before it is relied on. The last test covers
 * CodePage, which turns the bytes found into text and back.
 */
#include "CodePage.h"
#include "TextureNameScan.h"

#include <QRandomGenerator>
#include <QTest>

using Names = QList<QByteArray>;

namespace {

// Takes the size explicitly because the data is full of zero bytes, at which a plain conversion
// from a literal would stop.
QByteArray bytes(const char *text, qsizetype size) { return QByteArray(text, size); }

Names scan(const QByteArray &data)
{
    Names names;
    // The scan hands out views into data; copying each one lets the result outlive the buffer.
    for (QByteArrayView name : findTextureNames(data))
        names.append(name.toByteArray());
    return names;
}

// The rule as a plain byte-by-byte walk: a candidate "models" preceded by a
// zero byte, the name back to the nearest earlier zero, resuming after "models".
Names referenceScan(const QByteArray &data)
{
    Names names;
    const qsizetype size = data.size();
    // Starts at 1 because the byte before a candidate is always looked at.
    for (qsizetype i = 1; i < size; ++i) {
        if (data[i] != 'm' || data[i - 1] != '\0' || i + 5 >= size || data.mid(i + 1, 5) != "odels")
            continue;
        // i - 1 is the zero that ends the name, so the search for the opening zero begins one byte
        // earlier. In "\0a\0models" i is 3, k goes from 1 to 0, and the name is 1 byte from offset
        // 1.
        qsizetype k = i - 2;
        while (k >= 0 && data[k] != '\0')
            --k;
        // No opening zero before the start of the data, so there is no name; the walk simply goes
        // on.
        if (k < 0)
            continue;
        names.append(data.mid(k + 1, i - 2 - k));
        // Together with the loop's ++i this lands just behind "models".
        i += 5;
    }
    return names;
}

} // namespace

class TestTextureNameScan : public QObject {
    Q_OBJECT

private slots:
    void cases_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<Names>("expected");
        QTest::newRow("one name") << bytes("x\0act\\act_a\0models\\m\0", 22) << Names{"act\\act_a"};
        QTest::newRow("two names in file order, duplicates kept")
            << bytes("\0b\0models\0a\0models\0b\0models", 27) << Names{"b", "a", "b"};
        QTest::newRow("preceded by a non-zero byte") << bytes("\0a\0xmodels", 10) << Names{};
        QTest::newRow("models at the very start") << bytes("models\0a\0", 9) << Names{};
        QTest::newRow("zero then models at the start") << bytes("\0models", 7) << Names{};
        // The two zeros are neighbours, so the name between them is empty but still reported.
        QTest::newRow("empty name") << bytes("\0\0models", 8) << Names{""};
        QTest::newRow("name at file start has no zero before it") << bytes("abc\0models", 10) << Names{};
        QTest::newRow("scan goes on after a match without zero")
            << bytes("abc\0models\0x\0models", 19) << Names{"x"};
        // The zero after the first "models" ends nothing; the search back from the second match
        // stops at the zero before the first, which makes "models" itself a name.
        QTest::newRow("resumes right after models") << bytes("\0a\0models\0models", 16) << Names{"a", "models"};
        QTest::newRow("models cut short by the end") << bytes("\0a\0model", 8) << Names{};
        QTest::newRow("models at the very end") << bytes("\0a\0models", 9) << Names{"a"};
        QTest::newRow("case matters") << bytes("\0a\0Models\0b\0MODELS", 18) << Names{};
        QTest::newRow("high bytes and line breaks stay in the name")
            << bytes("\0\xf5\x80\r\n\0models", 12) << Names{bytes("\xf5\x80\r\n", 4)};
        QTest::newRow("no zero byte at all") << QByteArray(1000, 'm') << Names{};
        QTest::newRow("empty file") << QByteArray() << Names{};
    }

    void cases()
    {
        QFETCH(QByteArray, data);
        QFETCH(Names, expected);
        QCOMPARE(scan(data), expected);
        QCOMPARE(referenceScan(data), expected);
    }

    // Random files built from the pieces that matter agree with the plain walk.
    void agreesWithPlainWalk()
    {
        // "m" and "odels" can join into a whole match, while "model" alone gives near misses, so
        // random data often lands on the edges of the rule.
        const QList<QByteArray> pieces{bytes("\0", 1), "models", "model", "m", "odels", "a", "\\", bytes("\xf5", 1)};
        // The fixed seed gives the same inputs on each run, so a failure can be repeated.
        QRandomGenerator random(20261215);
        for (int round = 0; round < 20000; ++round) {
            QByteArray data;
            // bounded(12) gives 0 to 11 pieces, so empty input is covered as well.
            const int count = random.bounded(12);
            for (int p = 0; p < count; ++p)
                data += pieces[random.bounded(pieces.size())];
            QCOMPARE(scan(data), referenceScan(data));
        }
    }

    void decodesThroughTheCodePage()
    {
        CodePage cp1251(QStringLiteral("windows-1251"));
        QVERIFY(cp1251.isValid());
        QCOMPARE(cp1251.decode(bytes("\xf5", 1)), QString(QChar(0x0445)));
        QByteArray every;
        for (int byte = 1; byte < 256; ++byte)
            every.append(char(byte));
        // Each non-zero byte has to survive the round trip, even one to which windows-1251 assigns
        // no letter.
        QCOMPARE(cp1251.encode(cp1251.decode(every)), every);
        // One "?" stands for each character that does not fit, although the emoji takes two UTF-16
        // units.
        QCOMPARE(cp1251.encode(QString::fromUtf8("a中😀b")), QByteArray("a??b"));
        QVERIFY(!CodePage(QStringLiteral("no-such-code-page")).isValid());
    }
};

QTEST_GUILESS_MAIN(TestTextureNameScan)
#include "tst_texturenamescan.moc"
