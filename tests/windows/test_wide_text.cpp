// The UTF-16 the Windows window shows of the core's UTF-8 messages: every
// readable part of a message that is not all UTF-8 is kept, each byte or
// sequence that is not one U+FFFD.
#include "WideText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct WideTextCase {
    const char *name;
    std::string utf8;
    std::wstring shown;
};

const WideTextCase kCases[] = {
    {"Utf8", "Не найден OrigTextur.txt \xE2\x82\xAC \xF0\x9F\x98\x80", L"Не найден OrigTextur.txt \u20AC \U0001F600"},
    {"CodePageByteInAPath", "Cannot read C:\\models\\\xE0.ogf: Access is denied",
        L"Cannot read C:\\models\\\uFFFD.ogf: Access is denied"},
    {"ByteThatBeginsNothing", "a\xFFz\x80", L"a\uFFFDz\uFFFD"},
    {"CharacterCutShort", "a\xE2\x82z", L"a\uFFFDz"},
    {"CharacterCutShortAtTheEnd", "a\xF0\x9F\x98", L"a\uFFFD"},
    {"LetterAfterALeadByteAtTheEnd", "\xE2\x41", L"\uFFFDA"},
    {"Overlong", "\xC0\xAF\xE0\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"Surrogate", "\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},
    {"PastTheLastCharacter", "\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"LastCharacter", "\xF4\x8F\xBF\xBF", L"\U0010FFFF"},
    // Unicode's own example of the maximal subparts.
    {"UnicodeExample",
        "a\xF1\x80\x80\xE1\x80\xC2"
        "b\x80"
        "c\x80\xBF"
        "d",
        L"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
    {"Empty", "", L""},
};

class WideText : public testing::TestWithParam<WideTextCase> { };

TEST_P(WideText, KeepsEveryReadablePart)
{
    EXPECT_EQ(wideText(GetParam().utf8), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Messages, WideText, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<WideTextCase> &row) { return std::string(row.param.name); });

} // namespace
