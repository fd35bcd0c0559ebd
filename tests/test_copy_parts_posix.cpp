// The copy action's parts where only POSIX has the means: FIFOs where a text
// file is read, and names differing only in case side by side. The rest is
// in test_copy_parts.cpp.
#include "copy/CopyQueue.h"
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

// While the queue is waited for, the waiting thread hears how far the copying
// has got: the file, its bytes copied of its size, the files ended of those
// added. A file of 4 GiB of holes (POSIX makes one at no cost): far longer
// than a few reports take; the copy is stopped once they have come.
TEST(CopyQueue, TellsTheFileBeingCopiedAndHowFarItHasGot)
{
    TempFolder dir;
    constexpr std::uint64_t kSize = std::uint64_t(4) << 30;
    writeFile(dir.path(), "source/big.dds", "");
    std::filesystem::resize_file(dir / "source" / "big.dds", kSize);
    std::stop_source stop;
    std::vector<CopyProgress> told;
    CopyQueue queue(dir / "source", dir / "target", DifferingTargets::Keep, FileRecords::CountsOnly, stop.get_token());
    queue.add("big.dds");
    const CopyTally tally = queue.finish([&](const CopyProgress &progress) {
        told.push_back(progress);
        if (told.size() == 3)
            stop.request_stop();
    });
    EXPECT_EQ(tally.copied, 0);
    ASSERT_GE(told.size(), 3u);
    told.resize(3); // those before the stop
    std::uint64_t before = 0;
    for (const CopyProgress &progress : told) {
        EXPECT_EQ(progress.file, "big.dds");
        EXPECT_EQ(progress.bytesTotal, kSize);
        EXPECT_GE(progress.bytesDone, std::max<std::uint64_t>(before, 1));
        EXPECT_LT(progress.bytesDone, kSize);
        EXPECT_EQ(progress.filesEnded, 0);
        EXPECT_EQ(progress.filesAdded, 1);
        before = progress.bytesDone;
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir / "target"));
}
