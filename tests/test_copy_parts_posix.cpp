// The copy action's parts where only POSIX has the means: FIFOs where a text
// file is read, names differing only in case side by side, and the process
// that holds a large copy. The rest is in test_copy_parts.cpp.
#include "copy/CopyQueue.h"
#include "copy/SourceIndex.h"
#include "platform/FileCopy.h"
#include "platform/posix/ProcessAside.h"
#include "support/CopyPartsTest.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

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

namespace {

// The processes other than this one that hold file open, each with the number of descriptors it has open.
std::map<int, int> otherHoldersOf(const std::filesystem::path &file)
{
    std::map<int, int> holders;
    std::error_code gone; // a process may end while it is looked at
    for (const auto &process : std::filesystem::directory_iterator("/proc", gone)) {
        const std::string pid = process.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos || std::stoi(pid) == ::getpid())
            continue;
        int open = 0;
        bool holds = false;
        for (const auto &fd : std::filesystem::directory_iterator(process.path() / "fd", gone)) {
            ++open;
            holds = holds || std::filesystem::read_symlink(fd.path(), gone) == file;
        }
        if (holds)
            holders[std::stoi(pid)] = open;
    }
    return holders;
}

} // namespace

// A large copy given up is freed by a process of its own, so that no stop
// waits for the system to free its gigabytes: that process holds the copy's
// file and nothing else of the program's (no pipe a caller waits on), and
// lets go of it once the copy is dropped.
TEST(FileCopy, ALargeCopyIsHeldByAProcessOfItsOwnUntilDropped)
{
    TempFolder folder;
    writeSparseFile(folder / "large.dds", std::uintmax_t(64) << 20);
    CopyFailure failure;
    std::optional<PendingCopy> pending;
    ASSERT_EQ(
        PendingCopy::fill(folder / "large.dds", {folder / "copies", "large.dds"}, Placing::New, {}, pending, failure),
        CopyOutcome::Copied)
        << failure.error.reason;
    const std::filesystem::path temporary = std::filesystem::directory_iterator(folder / "copies")->path();
    const std::map<int, int> holders = otherHoldersOf(temporary);
    ASSERT_EQ(holders.size(), 1u);
    EXPECT_EQ(holders.begin()->second, 2) << "the file and the end of a pipe that lets it go";

    pending.reset();
    const std::filesystem::path removed = temporary.string() + " (deleted)";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!otherHoldersOf(removed).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(otherHoldersOf(removed), (std::map<int, int>{}));
    EXPECT_EQ(filesBelow(folder / "copies"), (std::map<std::string, std::string>{}));
}

namespace {

std::size_t openHere()
{
    return std::size_t(std::distance(
        std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator()));
}

} // namespace

// Copies given up together leave nothing behind: their temporary files go
// at once, none of their descriptors stays open here, and the process that
// frees their space (so that a stop does not wait for it) lets go of them.
TEST(FileCopy, CopiesDroppedTogetherLeaveNothingBehind)
{
    TempFolder folder;
    const std::size_t openBefore = openHere();
    std::vector<PendingCopy> copies;
    std::vector<std::filesystem::path> removed;
    for (const char *name : {"a.dds", "b.dds", "c.dds"}) {
        writeFile(folder / name, name);
        CopyFailure failure;
        std::optional<PendingCopy> pending;
        ASSERT_EQ(PendingCopy::fill(folder / name, {folder / "copies", name}, Placing::New, {}, pending, failure),
            CopyOutcome::Copied)
            << failure.error.reason;
        copies.push_back(std::move(*pending));
    }
    for (const auto &temporary : std::filesystem::directory_iterator(folder / "copies"))
        removed.push_back(temporary.path().string() + " (deleted)");
    ASSERT_EQ(removed.size(), 3u);

    PendingCopy::dropTogether(copies);
    EXPECT_EQ(filesBelow(folder / "copies"), (std::map<std::string, std::string>{}));
    EXPECT_EQ(openHere(), openBefore);
    const auto heldElsewhere = [&] {
        return std::any_of(removed.begin(), removed.end(), [](const auto &file) { return !otherHoldersOf(file).empty(); });
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (heldElsewhere() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(heldElsewhere());
}

// A file system's flush, made by a process of its own, tells how it ended;
// a stop does not wait for it, the flushes after it hear their own answers,
// and the process keeps none of the program's descriptors.
TEST(ProcessAside, AFileSystemFlushTellsHowItEnded)
{
    TempFolder folder;
    writeFile(folder / "a.dds", "bytes");
    const int file = ::open((folder / "a.dds").c_str(), O_RDONLY | O_CLOEXEC);
    int pipeEnds[2];
    ASSERT_GE(file, 0);
    ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
    std::stop_source stopped;
    stopped.request_stop();
    const struct {
        const char *what;
        int file;
        std::stop_token stop;
        FileSystemFlushed flushed;
    } cases[] = {
        {"a stop", file, stopped.get_token(), FileSystemFlushed::Stopped},
        {"a file", file, {}, FileSystemFlushed::Yes},
        {"a pipe, which cannot be flushed", pipeEnds[0], {}, FileSystemFlushed::No},
    };
    for (const auto &flush : cases)
        EXPECT_EQ(flushFileSystemAside(flush.file, flush.stop), flush.flushed) << flush.what;

    // The process, still waiting for more, holds nothing of the program's
    // (no pipe a caller reads to its end, as $(kelvarn-cli ...) does).
    ::close(pipeEnds[1]);
    pollfd ended{pipeEnds[0], POLLIN, 0};
    char byte;
    EXPECT_EQ(::poll(&ended, 1, 500), 1);
    EXPECT_EQ(::read(pipeEnds[0], &byte, 1), 0);
    for (const int open : {file, pipeEnds[0]})
        ::close(open);
}
