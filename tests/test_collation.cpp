// Sequence files sort their frames by the user's collation, ignoring letter
// case. CTest runs this with LANG and LC_ALL set to C.UTF-8: a locale with no
// language of its own, so the neutral Unicode order holds ("_" before digits,
// digits before letters, Latin before Cyrillic, "е" before "ё", numbers
// compared digit by digit), and letter case never decides.
#include "copy/SequenceFile.h"
#include "platform/Collation.h"

#include <gtest/gtest.h>

#include <cstdlib>

using Lines = std::vector<std::u16string>;

struct CollationCase {
    const char *name;
    Lines lines; // the first line stays first: it is the one a reader skips
    Lines sorted;
};

const CollationCase kCases[] = {
    {"UnderscoreThenDigitsThenLetters", {u"15", u"act\\ab", u"act\\A1", u"act\\a_b", u"act\\Z", u"act\\_a"},
        {u"15", u"act\\_a", u"act\\a_b", u"act\\A1", u"act\\ab", u"act\\Z"}},
    {"DigitByDigitNotByValue", {u"15", u"fx\\fire_2", u"fx\\fire_10", u"fx\\fire01", u"fx\\fire"},
        {u"15", u"fx\\fire", u"fx\\fire_10", u"fx\\fire_2", u"fx\\fire01"}},
    {"LatinBeforeCyrillic",
        {u"15", u"\u0424X\\a", u"fx\\\u043e\u0433\u043e\u043d\u044c_1", u"fx\\fire",
            u"act\\\u042f\u0431\u043b\u043e\u043a\u043e"},
        {u"15", u"act\\\u042f\u0431\u043b\u043e\u043a\u043e", u"fx\\fire", u"fx\\\u043e\u0433\u043e\u043d\u044c_1",
            u"\u0424X\\a"}},
    {"YoAfterYe", {u"15", u"act\\\u0451\u0436", u"act\\\u0435\u0436", u"act\\\u0436"},
        {u"15", u"act\\\u0435\u0436", u"act\\\u0451\u0436", u"act\\\u0436"}},
    {"MixedCaseLatinIsOneName", {u"15", u"FX\\FIRE1", u"fx\\Fire_2", u"fx\\fire1", u"Fx\\fire_2"},
        {u"15", u"fx\\Fire_2", u"FX\\FIRE1"}},
    {"MixedCaseCyrillicIsOneName",
        {u"15", u"fx\\\u041e\u0413\u041e\u041d\u042c1", u"fx\\\u043e\u0433\u043e\u043d\u044c1",
            u"FX\\\u043e\u0433\u043e\u043d\u044c_1"},
        {u"15", u"FX\\\u043e\u0433\u043e\u043d\u044c_1", u"fx\\\u041e\u0413\u041e\u041d\u042c1"}},
};

class Collation : public testing::TestWithParam<CollationCase> { };

TEST_P(Collation, SequenceLinesSortedIgnoringCase)
{
    ASSERT_STREQ(std::getenv("LC_ALL"), "C.UTF-8") << "run through CTest, which pins the locale";
    EXPECT_EQ(NormalizeSequenceFile(GetParam().lines), GetParam().sorted);
}

TEST_P(Collation, ComparisonAgreesWithTheSortedOrder)
{
    const CaseInsensitiveCollation collation;
    const Lines &sorted = GetParam().sorted;
    for (std::size_t i = 1; i + 1 < sorted.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(collation.compare(sorted[i], sorted[i + 1]), 0);
        EXPECT_GT(collation.compare(sorted[i + 1], sorted[i]), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(SequenceFile, Collation, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<CollationCase> &row) { return std::string(row.param.name); });

TEST(CaseInsensitiveCollation, LetterCaseNeverDecides)
{
    const CaseInsensitiveCollation collation;
    for (const auto &[a, b] : std::vector<std::pair<std::u16string, std::u16string>>{
             {u"A", u"a"}, {u"FX\\FIRE", u"fx\\fire"}, {u"\u042f", u"\u044f"}, {u"\u0401\u0416", u"\u0451\u0436"}}) {
        SCOPED_TRACE(testing::PrintToString(a));
        EXPECT_EQ(collation.compare(a, b), 0);
    }
}
