// Finding model files below a folder and reading their texture names. What
// needs POSIX (special files, links, names differing only in case) is in
// test_model_scan_posix.cpp.
#include "support/Faults.h"
#include "scan/TextureNameScan.h"
#include "support/ModelBytes.h"
#include "scan/ModelReading.h"
#include "support/ModelSearch.h"
#include "support/TempFolder.h"
#include "support/WholeScan.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(FindModelFiles, OwnFilesFirstThenSubfoldersInNtfsOrder)
{
    TempFolder dir;
    for (const char *name : {"b.ogf", "_x.ogf", "a.ogf", "C.OGF", "c.txt", ".hidden.ogf", "Sub/z.ogf", "Sub/deep/y.ogf",
             "_sub2/w.Ogf", ".hid/v.ogf", "\xc3\x84x.ogf", "ogf", "\xd1\x8f.ogf", "\xd0\xaf\xd0\xb0.ogf"})
        writeFile(dir.path(), name, "m");
    // Upper case first: "_" sorts after the letters, "я" and "Я" together.
    EXPECT_EQ(findBelow(dir.path()).models,
        (Paths{"a.ogf", "b.ogf", "C.OGF", "_x.ogf", "\xc3\x84x.ogf", "\xd1\x8f.ogf", "\xd0\xaf\xd0\xb0.ogf",
            "Sub/z.ogf", "Sub/deep/y.ogf", "_sub2/w.Ogf"}));
}

TEST(ReadModelTextures, ReadsNamesInFileOrder)
{
    TempFolder dir;
    writeFile(dir / "m.ogf", modelNaming({"act\\a", "\xf5z", "act\\a"}));
    ModelBuffer buffer;
    const Model model = ReadModelTextures(dir / "m.ogf", "m.ogf", cp1251(), buffer);
    ASSERT_FALSE(model.problem) << describe(*model.problem);
    EXPECT_EQ(model.path, dir / "m.ogf");
    EXPECT_EQ(model.relative, "m.ogf");
    EXPECT_EQ(model.names, (std::vector<std::u16string>{u"act\\a", u"\u0445z", u"act\\a"}));
}

TEST(ReadModelTextures, UnreadableModelGivesNoNamesAndSaysWhy)
{
    TempFolder dir;
    ModelBuffer buffer;
    writeFile(dir / "m.ogf", modelNaming({"a"}));
    EXPECT_EQ(ReadModelTextures(dir / "m.ogf", "m.ogf", cp1251(), buffer).names.size(), 1u);
    const Model gone = ReadModelTextures(dir / "gone.ogf", "gone.ogf", cp1251(), buffer);
    ASSERT_TRUE(gone.problem);
    EXPECT_EQ(gone.problem->kind, Problem::Kind::UnreadableModel);
    EXPECT_EQ(gone.problem->path, dir / "gone.ogf");
    EXPECT_FALSE(gone.problem->reason.empty());
    EXPECT_NE(describe(*gone.problem).find(pathText(dir / "gone.ogf")), std::string::npos) << describe(*gone.problem);
    EXPECT_TRUE(gone.names.empty());
    // The reader goes on reading after a failure.
    EXPECT_EQ(ReadModelTextures(dir / "m.ogf", "m.ogf", cp1251(), buffer).names, std::vector<std::u16string>{u"a"});
}

// The reader takes a file in pieces of a size of its own: names straddling
// every power-of-two offset up to 16 MiB come out as a whole-file scan gives them.
TEST(ReadModelTextures, NamesAcrossPieceBoundariesAsInTheWholeFile)
{
    std::string bytes = modelNaming({"first"});
    std::size_t offset = 0;
    for (std::size_t boundary = 1024; boundary <= (std::size_t(16) << 20); boundary *= 2, offset = (offset + 1) % 8) {
        // The boundary falls offset bytes into "\0models" (0: on its zero).
        const std::string name = "n" + std::to_string(boundary);
        const std::size_t leadingZero = boundary - offset - name.size() - 1;
        if (leadingZero <= bytes.size())
            continue;
        bytes.resize(leadingZero, 'p');
        bytes += "\0"s + name + "\0models\\x\0"s;
    }
    TempFolder dir;
    writeFile(dir / "big.ogf", bytes);
    ModelBuffer buffer;
    const Model model = ReadModelTextures(dir / "big.ogf", "big.ogf", cp1251(), buffer);
    ASSERT_FALSE(model.problem) << describe(*model.problem);
    std::vector<std::u16string> expected;
    for (const std::string &name : scanWhole(bytes))
        expected.push_back(cp1251().decode(name));
    EXPECT_GT(expected.size(), 10u);
    EXPECT_EQ(model.names, expected);
}
