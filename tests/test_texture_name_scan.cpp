// The texture-name scan of a model's bytes, whole and in pieces, and the code
// pages the names are decoded through.
#include "text/CodePage.h"
#include "scan/TextureNameScan.h"
#include "support/WholeScan.h"
#include "platform/CodePageTable.h"
#include "support/ReferenceScan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace std::string_literals;
using Names = std::vector<std::string>;

// Copies the views the reference walk returns into owned strings, so that its result compares
// directly with the Names the scanner's callback collects.
Names reference(std::string_view data)
{
    const std::vector<std::string_view> found = referenceTextureNames(data);
    return Names(found.begin(), found.end());
}

// The names a scanner gives for data cut into pieces of pieceSize bytes.
Names scanInPieces(std::string_view data, std::size_t pieceSize, bool *within = nullptr)
{
    // One scanner takes all the pieces in order: a name or a "\0models" cut between two pieces is
    // found only because the scanner carries its state from call to call.
    TextureNameScanner scanner;
    Names names;
    bool ok = true;
    // scan() stands before "&& ok" so that it runs for every piece even after one has returned
    // false; the other order would skip the rest of the data. The last piece may be shorter, since
    // substr stops at the end. Empty data makes no call and leaves ok true. A pieceSize of 0 would
    // never end the loop.
    for (std::size_t start = 0; start < data.size(); start += pieceSize)
        ok = scanner.scan(data.substr(start, pieceSize), [&](std::string_view name) { names.emplace_back(name); })
            && ok;
    if (within)
        *within = ok;
    return names;
}

// One input and the names it must give, in file order with duplicates kept.
struct ScanCase {
    const char *name;
    std::string data;
    Names expected;
};

// The s suffix keeps the zero bytes in the data; a plain literal would end at the first one. A
// name is what lies between a zero byte and the next "\0models", and the zero that opens
// "\0models" can also open the following name. In "\0a\0models\0models" the zero at offset 2 ends
// "a" and opens "models", which the zero at offset 9 ends, so both are names.
const ScanCase kScanCases[] = {
    {"OneName", "x\0act\\act_a\0models\\m\0"s, {"act\\act_a"}},
    {"TwoNamesInFileOrderDuplicatesKept", "\0b\0models\0a\0models\0b\0models"s, {"b", "a", "b"}},
    {"PrecededByANonZeroByte", "\0a\0xmodels"s, {}},
    {"ModelsAtTheVeryStart", "models\0a\0"s, {}},
    {"ZeroThenModelsAtTheStart", "\0models"s, {}},
    {"EmptyName", "\0\0models"s, {""}},
    {"NameAtFileStartHasNoZeroBeforeIt", "abc\0models"s, {}},
    {"ScanGoesOnAfterAMatchWithoutZero", "abc\0models\0x\0models"s, {"x"}},
    {"ResumesRightAfterModels", "\0a\0models\0models"s, {"a", "models"}},
    {"ModelsCutShortByTheEnd", "\0a\0model"s, {}},
    {"ModelsAtTheVeryEnd", "\0a\0models"s, {"a"}},
    {"CaseMatters", "\0a\0Models\0b\0MODELS"s, {}},
    {"HighBytesAndLineBreaksStayInTheName", "\0\xf5\x80\r\n\0models"s, {"\xf5\x80\r\n"}},
    {"NoZeroByteAtAll", std::string(1000, 'm'), {}},
    {"EmptyFile", "", {}},
};

class ScanCases : public testing::TestWithParam<ScanCase> { };

TEST_P(ScanCases, WholeFileAndReferenceWalkAgree)
{
    EXPECT_EQ(scanWhole(GetParam().data), GetParam().expected);
    // The reference walk is held to the written answers too, because the random test below relies
    // on it to judge the scanner.
    EXPECT_EQ(reference(GetParam().data), GetParam().expected);
}

TEST_P(ScanCases, PiecesOfOneToNineBytesGiveTheSameNames)
{
    // "\0models" is 7 bytes long, so the sizes below 7 split every occurrence, size 1 into single
    // bytes, while 7 to 9 can also hold it whole.
    for (std::size_t pieceSize = 1; pieceSize <= 9; ++pieceSize) {
        SCOPED_TRACE("piece size " + std::to_string(pieceSize));
        EXPECT_EQ(scanInPieces(GetParam().data, pieceSize), GetParam().expected);
    }
}

// Every place the file can be cut in two, "\0models" straddling the cut included.
TEST_P(ScanCases, EveryCutIntoTwoPiecesGivesTheSameNames)
{
    const std::string &data = GetParam().data;
    // Both ends are included: cut 0 makes the first piece empty and cut data.size() the second,
    // and scan() must take an empty piece and still return true.
    for (std::size_t cut = 0; cut <= data.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        // A fresh scanner for each cut, since the state left by the previous round would run into
        // this one.
        TextureNameScanner scanner;
        Names names;
        const auto keep = [&](std::string_view name) { names.emplace_back(name); };
        EXPECT_TRUE(scanner.scan(std::string_view(data).substr(0, cut), keep));
        EXPECT_TRUE(scanner.scan(std::string_view(data).substr(cut), keep));
        EXPECT_EQ(names, GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Scan, ScanCases, testing::ValuesIn(kScanCases),
    [](const testing::TestParamInfo<ScanCase> &row) { return std::string(row.param.name); });

// Random files built from the pieces that matter, scanned whole, in random
// pieces and by the plain walk, agree.
TEST(TextureNameScan, RandomFilesAgreeWholeInPiecesAndWithThePlainWalk)
{
    // "m" followed by "odels" makes a whole "models", and "model" one cut short, so near misses
    // and joined matches both turn up by chance.
    const std::vector<std::string> parts{"\0"s, "models", "model", "m", "odels", "a", "\\", "\xf5"};
    // The fixed seed gives the same files on every run, so a failure can be repeated.
    std::mt19937 random(20261215);
    for (int round = 0; round < 20000; ++round) {
        std::string data;
        // 0 to 11 parts, so empty files occur as well.
        const int count = int(random() % 12);
        for (int p = 0; p < count; ++p)
            data += parts[random() % parts.size()];
        const std::size_t pieceSize = 1 + random() % 16;
        SCOPED_TRACE(testing::PrintToString(data) + " in pieces of " + std::to_string(pieceSize));
        const Names whole = scanWhole(data);
        ASSERT_EQ(whole, reference(data));
        ASSERT_EQ(scanInPieces(data, pieceSize), whole);
    }
}

// A case for the limit on a name's length when scanning in pieces; expected is compared only where
// within is true.
struct LongNameCase {
    const char *name;
    std::string data;
    bool within; // what the scanner reports
    Names expected; // the names it gives while within
};

std::string run(std::size_t size)
{
    return std::string(size, 'x');
}

// The limit is inclusive: kMaxNameBytes bytes still make a name, one more makes the scan report
// false. A longer run is no failure by itself, only when "\0models" follows it: ended by another
// zero it is dropped, and the short name after it is still found.
const LongNameCase kLongNameCases[] = {
    {"NameOfTheLargestSize", "\0"s + run(TextureNameScanner::kMaxNameBytes) + "\0models"s, true,
        {run(TextureNameScanner::kMaxNameBytes)}},
    {"NameOneByteTooLong", "\0"s + run(TextureNameScanner::kMaxNameBytes + 1) + "\0models"s, false, {}},
    {"NameFarTooLong", "\0"s + run(TextureNameScanner::kMaxNameBytes + 100) + "\0models"s, false, {}},
    {"LongRunWithoutModelsIsNoName", "\0"s + run(3 * TextureNameScanner::kMaxNameBytes), true, {}},
    {"LongRunThenAShortName", "\0"s + run(2 * TextureNameScanner::kMaxNameBytes) + "\0a\0models"s, true, {"a"}},
};

class LongNames : public testing::TestWithParam<LongNameCase> { };

TEST_P(LongNames, PiecewiseScanKeepsToItsBound)
{
    // Two sizes that are not multiples of each other, so long data is cut at different places.
    for (std::size_t pieceSize : {std::size_t(65536), std::size_t(100003)}) {
        SCOPED_TRACE("piece size " + std::to_string(pieceSize));
        bool within = false;
        const Names names = scanInPieces(GetParam().data, pieceSize, &within);
        EXPECT_EQ(within, GetParam().within);
        // Once the limit is passed, the names gathered up to then are not judged.
        if (GetParam().within) {
            EXPECT_EQ(names, GetParam().expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scan, LongNames, testing::ValuesIn(kLongNameCases),
    [](const testing::TestParamInfo<LongNameCase> &row) { return std::string(row.param.name); });

TEST(CodePage, Windows1251DecodesAndEncodesItsLetters)
{
    const std::optional<CodePage> cp1251 = CodePage::named("windows-1251");
    ASSERT_TRUE(cp1251);
    EXPECT_EQ(cp1251->decode("\xf5"), u"\u0445");
    EXPECT_EQ(cp1251->decode("\x98"), u"\u0098"); // left undefined by the code page
    EXPECT_EQ(cp1251->encode(u"\u0445\u0098"), "\xf5\x98");
    // A character the code page lacks becomes one "?", counted by character and not by UTF-16
    // unit: U+4E2D is one unit and U+1F600 a surrogate pair, three units in all, yet only two
    // question marks come out.
    EXPECT_EQ(cp1251->encode(u"a\u4e2d\U0001F600b"), "a??b");
}

// A name of every kind reads a byte as the code page it names does, on every
// platform: each ISO 8859 part, IBM's editions (ibmNNNN, cp874) beside
// Microsoft's, and the code pages Windows lacks.
struct CodePageLetter {
    const char *name;
    const char *codePage;
    char byte;
    char16_t character;
};

// Rows that share a byte tell similar names apart: 0x88 is the euro sign in cp1251 but the control
// character U+0088 in ibm1251. The upper-case "ISO-8859-2" shows that the case of a name does not
// matter there.
const CodePageLetter kCodePageLetters[] = {
    {"Iso8859_1", "iso-8859-1", '\xE9', u'\u00E9'},
    {"Iso8859_2", "ISO-8859-2", '\xB1', u'\u0105'},
    {"Iso8859_3", "iso-8859-3", '\xA1', u'\u0126'},
    {"Iso8859_7Of2003", "iso-8859-7", '\xA4', u'\u20AC'},
    {"Iso8859_8DirectionMark", "iso-8859-8", '\xFD', u'\u200E'},
    {"Iso8859_10", "iso-8859-10", '\xA1', u'\u0104'},
    {"Iso8859_11", "iso-8859-11", '\xA1', u'\u0E01'},
    {"Iso8859_14", "iso-8859-14", '\xA1', u'\u1E02'},
    {"Iso8859_15", "iso-8859-15", '\xA4', u'\u20AC'},
    {"MicrosoftsEuro", "cp1251", '\x88', u'\u20AC'},
    {"IbmsEditionHasNoEuro", "ibm1251", '\x88', u'\u0088'},
    {"IbmsThai", "cp874", '\xA0', u'\u0E48'},
    {"EuroOf858", "windows-858", '\xD5', u'\u20AC'},
    {"Koi8UBoxDrawing", "koi8-u", '\xAE', u'\u255D'},
    {"MacintoshOmega", "macintosh", '\xBD', u'\u03A9'},
};

class CodePageLetters : public testing::TestWithParam<CodePageLetter> { };

TEST_P(CodePageLetters, AreReadAsTheCodePageHasThem)
{
    const std::optional<CodePage> codePage = CodePage::named(GetParam().codePage);
    ASSERT_TRUE(codePage);
    EXPECT_EQ(codePage->decode(std::string(1, GetParam().byte)), std::u16string(1, GetParam().character));
}

INSTANTIATE_TEST_SUITE_P(CodePage, CodePageLetters, testing::ValuesIn(kCodePageLetters),
    [](const testing::TestParamInfo<CodePageLetter> &row) { return std::string(row.param.name); });

// Encoding gives back all 256 bytes only if no two of them decode to the same character, so bytes
// a code page leaves undefined need characters of their own, as 0x98 has in windows-1251.
TEST(CodePage, EveryAcceptedCodePageRoundTripsEveryByte)
{
    std::string every;
    for (int byte = 0; byte < 256; ++byte)
        every.push_back(char(byte));
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(eightBitCodePageNames().empty());
    for (const std::string &name : eightBitCodePageNames()) {
        SCOPED_TRACE(name);
        const std::optional<CodePage> codePage = CodePage::named(name);
        ASSERT_TRUE(codePage);
        const std::u16string text = codePage->decode(every);
        EXPECT_EQ(text.size(), every.size());
        EXPECT_EQ(codePage->encode(text), every);
    }
}

// Refused are encodings that can use more than one byte for a character, unknown names, and ISO
// 8859 numbers with no published part: 12 was never issued and 16 is the last.
TEST(CodePage, NamesThatAreNotEightBitCodePagesAreRefused)
{
    for (const char *name :
        {"utf-8", "UTF-8", "utf-16", "UTF-16LE", "shift_jis", "gb18030", "klingon", "", "iso-8859-12", "iso-8859-17"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(CodePage::named(name));
    }
}
