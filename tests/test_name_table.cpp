/*
 * Numbers distinct UTF-16 names from 0 in the order first added, finds them again by their exact
 * text and hands them over as a list. insert returns the number with a flag that is true only for
 * a new name, while find returns an empty optional for an unknown one. The tests go from a handful
 * of names to enough to make the table grow, then empty it and fill it again.
 */
#include "text/NameTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives a different name for each i. Widening char by char is correct because the text is plain
// ASCII.
std::u16string numbered(int i)
{
    const std::string text = "act\\wpn\\tex_" + std::to_string(i);
    return std::u16string(text.begin(), text.end());
}

std::vector<std::u16string> listed(const NameList &names)
{
    return std::vector<std::u16string>(names.begin(), names.end());
}

} // namespace

TEST(NameTable, KeepsEachNameOnceNumberedInTheOrderFirstAdded)
{
    NameTable table;
    EXPECT_EQ(table.insert(u"act\\b"), std::make_pair(0u, true));
    EXPECT_EQ(table.insert(u"act\\a"), std::make_pair(1u, true));
    EXPECT_EQ(table.insert(u"act\\b"), std::make_pair(0u, false));
    EXPECT_EQ(table.insert(u"ACT\\b"), std::make_pair(2u, true)) << "letter case tells names apart";
    EXPECT_EQ(table.insert(u""), std::make_pair(3u, true));
    EXPECT_EQ(table.find(u"act\\a"), 1u);
    EXPECT_EQ(table.find(u""), 3u);
    EXPECT_EQ(table.find(u"act\\"), std::nullopt);
    // A trailing zero character makes a different name; a lookup that stopped at the zero would
    // wrongly find number 1.
    EXPECT_EQ(table.find(std::u16string(u"act\\a") + u'\0'), std::nullopt);
    EXPECT_EQ(table[2], u"ACT\\b");
    EXPECT_EQ(table.size(), 4u);
    EXPECT_FALSE(NameTable().contains(u"a")) << "an empty table finds nothing";
}

// Enough names to fill many blocks of characters and double the index many
// times, one longer than a block: each stays whole and found under its number.
TEST(NameTable, FindsEveryOneOfManyNamesAndALongOne)
{
    constexpr int kNames = 200'000;
    const std::u16string longName(100'000, u'x');
    NameTable table;
    for (int i = 0; i < kNames; ++i)
        ASSERT_EQ(table.insert(numbered(i)), std::make_pair(NameTable::Index(i), true));
    ASSERT_EQ(table.insert(longName).first, NameTable::Index(kNames));
    ASSERT_EQ(table.insert(u"after").first, NameTable::Index(kNames + 1));
    for (int i = 0; i < kNames; ++i) {
        ASSERT_EQ(table.find(numbered(i)), NameTable::Index(i));
        ASSERT_EQ(table[NameTable::Index(i)], numbered(i));
    }
    EXPECT_EQ(table[kNames], longName);
    EXPECT_EQ(table[kNames + 1], u"after");
    EXPECT_EQ(table.find(numbered(kNames)), std::nullopt);
}

TEST(NameTable, GivesUpItsNamesInOrderAsAListThatCopiesWhole)
{
    NameTable table;
    for (const char16_t *name : {u"b", u"a", u"b", u"c"})
        table.insert(name);
    NameList names = table.takeNames();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_FALSE(table.contains(u"a"));
    EXPECT_EQ(table.insert(u"a"), std::make_pair(0u, true)) << "the table is usable again";

    // Copied before "d" is added, so the copy must keep its three names while names grows to four.
    const NameList copy = names;
    names.add(u"d");
    EXPECT_EQ(listed(copy), (std::vector<std::u16string>{u"b", u"a", u"c"}));
    EXPECT_EQ(listed(names), (std::vector<std::u16string>{u"b", u"a", u"c", u"d"}));
    EXPECT_TRUE(NameList().empty());
}
