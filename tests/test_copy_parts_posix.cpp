// The copy action's parts where only POSIX has the means: FIFOs where a text
// file is read, and names differing only in case side by side. The rest is
// in test_copy_parts.cpp.
#include "copy/SourceIndex.h"
#include "support/CopyPartsTest.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(SourceIndex, ExactSpellingFirstAmongNamesDifferingInCase)
{
    TempFolder dir;
    for (const char *name : {"act/a.dds", "act/A.dds"})
        writeFile(dir.path(), name, "x");
    const SourceIndex index(dir.path(), cp1251(), {}, [](Problem) {});
    EXPECT_EQ(index.find(u"act/a.dds"), std::filesystem::path("act/a.dds"));
    EXPECT_EQ(index.find(u"act/A.dds"), std::filesystem::path("act/A.dds"));
    EXPECT_EQ(index.find(u"ACT/A.DDS"), std::filesystem::path("act/A.dds"));
}

const TextFileFault kFifoTextFiles[] = {
    {"Fifo", [](const std::filesystem::path &p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "CannotRead"},
    {"LinkToAFifo",
        [](const std::filesystem::path &p) {
            ASSERT_EQ(::mkfifo((p.string() + ".fifo").c_str(), 0600), 0);
            std::filesystem::create_symlink(p.string() + ".fifo", p);
        },
        "CannotRead"},
};

INSTANTIATE_TEST_SUITE_P(TextFileOnPosix, TextFileFaults, testing::ValuesIn(kFifoTextFiles), rowName<TextFileFault>);
