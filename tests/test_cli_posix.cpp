// kelvarn-cli where only POSIX has the means: names in raw bytes, FIFOs,
// another user, signals, a full disk, and permissions taken away (Windows under Wine has no FIFOs
// and, as root, no permissions that hold). The rest is in test_cli.cpp.
#include "support/CliExpectations.h"
#include "support/CliRun.h"
#include "support/ExpectedText.h"
#include "support/JobFolders.h"
#include "support/ModelBytes.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"
#include "support/WholeCopies.h"

#include "platform/WorkFolderLock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>

using Args = std::vector<std::string>;

// Lets the unprivileged run of the program write into folder.
void openToEveryone(const std::filesystem::path &folder)
{
    std::filesystem::permissions(folder, std::filesystem::perms::all);
}

// A models folder named in windows-1251 bytes, given on the command line as they are.
TEST(CliArguments, LegacyCodePageFolder)
{
    TempFolder work;
    const std::string folder = "\xcc\xee\xe4\xe5\xeb\xe8"; // "Модели"
    writeFile(work / nameFromBytes(folder) / nameFromBytes("\xec.ogf"), modelNaming({"a"}));
    const CliRun run = runCli({"list", folder}, work.path());
    EXPECT_EQ(run.status, cli::Done) << run.err;
    EXPECT_EQ(readFile(work / "Spisok_Textur.txt"), listBlock("\xec.ogf", {"a"}));
}

// What the unprivileged run meets: a model, a folder, or a sequence it may not read.
struct Unreadable {
    const char *name;
    Args args;
    std::string locked; // made unreadable, below the work folder
    std::string summaryEnd; // the summary line ends so
};

const Unreadable kUnreadables[] = {
    {"Model", {"list", "models"}, "models/locked.ogf", "distinct; 1 models unreadable, written to "},
    {"ModelsSubfolder", {"list", "models"}, "models/locked", "distinct, written to "},
    {"TexturesSubfolder", {"copy", "models", "source"}, "source/locked",
        cli::copyCounts(
            {.models = 0, .names = 0, .distinct = 0, .copied = 3, .present = 0, .missing = 2, .failed = 0})},
    {"Sequence", {"copy", "models", "source"}, "source/fx/fire.seq",
        cli::copyCounts(
            {.models = 0, .names = 0, .distinct = 0, .copied = 1, .present = 0, .missing = 2, .failed = 1})},
    {"OriginalsSubfolder", {"originals", "source", "--replace"}, "source/locked",
        "3 texture names listed, written to "},
};

class UnreadableInput : public testing::TestWithParam<Unreadable> { };

// Each is one line on standard error naming it and status 3; the rest is done.
TEST_P(UnreadableInput, IsReportedOnceWithStatus3)
{
    if (!canDropPrivileges())
        GTEST_SKIP() << "running as root without setpriv: permissions cannot be taken away";
    TempFolder work;
    openToEveryone(work.path());
    writeFile(work / "OrigTextur.txt", "");
    writeFile(work / "models/ok.ogf", modelNaming({"a"}));
    writeFile(work / "models/locked.ogf", modelNaming({"b"}));
    writeFile(work / "models/locked/inside.ogf", modelNaming({"c"}));
    writeFile(work / "models/seq.ogf", modelNaming({"fx\\fire"}));
    writeFile(work / "source/a.dds", "a");
    writeFile(work / "source/fx/fire.seq", "1\r\nfx\\frame\r\n");
    writeFile(work / "source/fx/frame.dds", "frame");
    writeFile(work / "source/locked/b.dds", "b");
    std::filesystem::permissions(work / GetParam().locked, std::filesystem::perms::none);

    const CliRun run = runCli(GetParam().args, work.path(), {.privileges = Privileges::Drop});
    EXPECT_EQ(run.status, cli::DoneWithProblems) << run.err;
    EXPECT_TRUE(contains(run.err, (work / GetParam().locked).string())) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(contains(run.out, GetParam().summaryEnd)) << run.out;
    if (GetParam().args[0] == "list")
        EXPECT_TRUE(contains(readFile(work / "Spisok_Textur.txt"), listBlock("ok.ogf", {"a"})));
    else if (GetParam().args[0] == "originals")
        EXPECT_EQ(readFile(work / "OrigTextur.txt"), "a\r\nfx\\fire\r\nfx\\frame\r\n");
    else
        EXPECT_EQ(readFile(work / "textures/a.dds"), "a");
}

INSTANTIATE_TEST_SUITE_P(Cli, UnreadableInput, testing::ValuesIn(kUnreadables),
    [](const testing::TestParamInfo<Unreadable> &row) { return std::string(row.param.name); });

// A folder of textures/ the user may not write into: the dry run foresees
// what the copy then meets, the target named, the rest done.
TEST(CliTarget, UnwritableFolderIsForeseenAndNamed)
{
    if (!canDropPrivileges())
        GTEST_SKIP() << "running as root without setpriv: permissions cannot be taken away";
    TempFolder work;
    openToEveryone(work.path());
    writeFile(work / "OrigTextur.txt", "");
    writeFile(work / "models/m.ogf", modelNaming({"act\\a", "b"}));
    writeFile(work / "source/act/a.dds", "a");
    writeFile(work / "source/b.dds", "b");
    std::filesystem::create_directories(work / "textures/act");
    openToEveryone(work / "textures");
    std::filesystem::permissions(work / "textures/act",
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec | std::filesystem::perms::others_read
            | std::filesystem::perms::others_exec);
    const std::string named = "Cannot write " + (work / "textures/act/a.dds").string() + ": Permission denied\n";
    for (const Args &args : {Args{"copy", "models", "source", "--dry-run"}, Args{"copy", "models", "source"}}) {
        const CliRun run = runCli(args, work.path(), {.privileges = Privileges::Drop});
        EXPECT_EQ(run.status, cli::DoneWithProblems) << run.err;
        EXPECT_EQ(run.err, "kelvarn-cli: " + named) << args.back();
    }
    EXPECT_EQ(readFile(work / "textures/b.dds"), "b");
    EXPECT_FALSE(std::filesystem::exists(work / "textures/act/a.dds"));
}

// A work folder shared by two users: a job of one, whose umask lets no one
// else touch its files, leaves nothing that keeps the other out, and while a
// job of one holds the folder a job of the other is kept out.
TEST(CliWorkFolderLock, TwoUsersShareAWorkFolder)
{
    if (!canDropPrivileges())
        GTEST_SKIP() << "running as root without setpriv: no second user to run as";
    TempFolder work;
    openToEveryone(work.path());
    writeFile(work / "models/m.ogf", modelNaming({"a"}));
    const Args list{"list", "models"};
    const CliRun first = runCli(list, work.path(), {.creationMask = 077});
    ASSERT_EQ(first.status, cli::Done) << first.err;
    EXPECT_EQ(filesBelow(work.path()),
        (std::map<std::string, std::string>{
            {"Spisok_Textur.txt", listBlock("m.ogf", {"a"})}, {"models/m.ogf", modelNaming({"a"})}}));

    writeFile(work / "models/n.ogf", modelNaming({"b"}));
    const CliRun second = runCli(list, work.path(), {.privileges = Privileges::Drop, .creationMask = 077});
    EXPECT_EQ(second.status, cli::Done) << second.err;
    EXPECT_EQ(readFile(work / "Spisok_Textur.txt"), listBlock("m.ogf", {"a"}) + listBlock("n.ogf", {"b"}));

    std::optional<WorkFolderLock> held;
    SystemError error;
    ASSERT_EQ(WorkFolderLock::take(work.path(), held, error), LockOutcome::Taken) << error.reason;
    const CliRun refused = runCli(list, work.path(), {.privileges = Privileges::Drop});
    EXPECT_EQ(refused.status, cli::Failed);
    EXPECT_TRUE(contains(refused.err, cli::kWorkFolderBusy)) << refused.err;
}

enum class FifoAt { OrigList, Sequence };

class FifoInput : public testing::TestWithParam<FifoAt> { };

// A FIFO where a text file is read never makes the program wait for a writer.
TEST_P(FifoInput, DoesNotHang)
{
    TempFolder work;
    writeFile(work / "models/m.ogf", modelNaming({"fx\\fire"}));
    writeFile(work / "source/fx/frame.dds", "frame");
    writeFile(work / "OrigTextur.txt", "");
    const std::filesystem::path fifo
        = GetParam() == FifoAt::OrigList ? work / "OrigTextur.txt" : work / "source/fx/fire.seq";
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const CliRun run = runCli({"copy", "models", "source"}, work.path(), {.timeout = std::chrono::seconds(30)});
    if (GetParam() == FifoAt::OrigList) {
        EXPECT_EQ(run.status, cli::Failed);
        EXPECT_TRUE(contains(run.err, cli::kOrigListName)) << run.err;
        EXPECT_FALSE(std::filesystem::exists(work / "textures"));
    } else {
        // Not a regular file: not a sequence to be found, or one that fails.
        EXPECT_TRUE(run.status == cli::Done || run.status == cli::DoneWithProblems) << run.status << run.err;
        EXPECT_TRUE(contains(readFile(work / "No_Textur.txt"), "fx\\fire") || contains(run.err, "fire.seq")) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, FifoInput, testing::Values(FifoAt::OrigList, FifoAt::Sequence),
    [](const testing::TestParamInfo<FifoAt> &row) { return row.param == FifoAt::OrigList ? "OrigList" : "Sequence"; });

// What a run meets when a signal asks it to end: the job stops, says how far
// it got, leaves the work folder as a finished job would have found it
// (whole copies kept, no temporaries) and ends with the shell's status.
struct EndingSignal {
    const char *name;
    Args args;
    int signal;
    // Below the work folder, what shows the job under way: a file it copies, or
    // (ending in "/"; empty: the work folder) a folder where a temporary file appears.
    const char *underWay;
    const char *said; // what standard error ends with; nullptr: standard error is a pipe no one reads
};

const EndingSignal kEndingSignals[] = {
    {"ListInterrupted", {"list", "../models"}, SIGINT, "", "nothing was changed.\n"},
    {"ListTerminated", {"list", "../models"}, SIGTERM, "", "nothing was changed.\n"},
    {"ListHungUp", {"list", "../models"}, SIGHUP, "", "nothing was changed.\n"},
    {"CopyInterrupted", {"copy", "../models", "../source"}, SIGINT, "textures/first.dds",
        "the 1 files copied stay, nothing else was changed.\n"},
    {"CopyTerminated", {"copy", "../models", "../source"}, SIGTERM, "textures/first.dds",
        "the 1 files copied stay, nothing else was changed.\n"},
    {"CopyInterruptedInALargeFile", {"copy", "../large", "../source"}, SIGINT, "textures/", "nothing was changed.\n"},
    // Standard error gone with the terminal, say: the message cannot go out, the status still tells the stop.
    {"CopyTerminatedWithNoOneReadingErrors", {"copy", "../models", "../source"}, SIGTERM, "textures/first.dds",
        nullptr},
};

class StopSignal : public testing::TestWithParam<EndingSignal> { };

bool jobUnderWay(const std::filesystem::path &workFolder, const std::string &underWay)
{
    if (!underWay.empty() && !underWay.ends_with('/'))
        return std::filesystem::exists(workFolder / underWay);
    std::error_code missing; // not made yet
    for (const std::filesystem::directory_entry &entry :
        std::filesystem::directory_iterator(workFolder / underWay, missing))
        if (entry.path().filename().string().starts_with(".kelvarn-"))
            return true;
    return false;
}

TEST_P(StopSignal, StopsTheJobCleanly)
{
    const EndingSignal &c = GetParam();
    const JobFolders folders;
    // A model read in an instant, then one that would take minutes (a hole: all zero bytes).
    writeFile(folders.models / "a.ogf", modelNaming({"first", "gone"}));
    writeSparseFile(folders.models / "b.ogf", std::uintmax_t(1) << 38);
    writeFile(folders.source / "first.dds", "first");
    // A texture whose copy takes seconds.
    writeFile(folders.root / "large/a.ogf", modelNaming({"large"}));
    writeSparseFile(folders.source / "large.dds", std::uintmax_t(2) << 30);
    const std::map<std::string, std::string> before{
        {"OrigTextur.txt", ""}, {"Spisok_Textur.txt", "old list"}, {"No_Textur.txt", "old report"}};
    for (const auto &[name, bytes] : before)
        writeFile(folders.work / name, bytes);
    // Should the large copy not stop, it fails at the file size limit instead of filling the disk.
    CliProcess run(c.args, folders.work,
        {.fileSizeLimit = std::uint64_t(1) << 30,
            .timeout = std::chrono::seconds(60),
            .errReadUpTo = c.said ? std::nullopt : std::optional<std::size_t>(0)});
    while (run.running() && !jobUnderWay(folders.work, c.underWay))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto sent = std::chrono::steady_clock::now();
    run.sendSignal(c.signal);
    const CliRun ended = run.finish();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - sent;
    std::cout << c.name << ": ended " << took.count() << " ms after the signal\n";

    EXPECT_EQ(ended.status, 128 + c.signal) << ended.err;
    EXPECT_EQ(ended.out, "");
    if (c.said) {
        EXPECT_TRUE(ended.err.starts_with("kelvarn-cli: The job was stopped after reading ")) << ended.err;
        EXPECT_TRUE(ended.err.ends_with(c.said)) << ended.err;
    }
    std::map<std::string, std::string> expected = before;
    if (std::string(c.underWay).ends_with(".dds"))
        expected[c.underWay] = "first";
    EXPECT_EQ(filesBelow(folders.work), expected);
}

INSTANTIATE_TEST_SUITE_P(Cli, StopSignal, testing::ValuesIn(kEndingSignals),
    [](const testing::TestParamInfo<EndingSignal> &row) { return std::string(row.param.name); });

// A small file system of its own, mounted for the test's life (root only).
class SmallDisk {
public:
    SmallDisk(const std::filesystem::path &at, const char *size)
        : m_at(at)
    {
        std::filesystem::create_directories(at);
        m_mounted = ::mount("tmpfs", at.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_at.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool mounted() const { return m_mounted; }

private:
    std::filesystem::path m_at;
    bool m_mounted = false;
};

// A copy onto a disk that fills up ends there, once: one message saying so,
// where, and how many files were copied before; those stay whole, no
// temporary is left, the old report stays; status 1.
TEST(CliDiskFull, EndsTheCopyOnceKeepingWhatWasCopied)
{
    const JobFolders folders;
    const SmallDisk disk(folders.work, "256k");
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs could be mounted (not root)";
    std::vector<std::string> names;
    for (int t = 0; t < 40; ++t) {
        names.push_back("t" + std::to_string(t));
        writeFile(folders.source / ("t" + std::to_string(t) + ".dds"), std::string(48 << 10, char('a' + t % 26)));
    }
    writeFile(folders.models / "m.ogf", modelNaming(names));
    writeFile(folders.work / "OrigTextur.txt", "");
    writeFile(folders.work / "No_Textur.txt", "old report");
    const CliRun run = runCli({"copy", "../models", "../source"}, folders.work);

    EXPECT_EQ(run.status, cli::Failed);
    EXPECT_EQ(run.out, "");
    expectOnlyWholeCopiesBeside(
        folders.work, {{"OrigTextur.txt", ""}, {"No_Textur.txt", "old report"}}, folders.source);
    const std::size_t copied = filesBelow(folders.target).size();
    EXPECT_LT(copied, names.size());
    EXPECT_EQ(run.err,
        "kelvarn-cli: No room left to copy into " + (folders.work / "textures").string()
            + ": No space left on device; the copy was ended, the " + std::to_string(copied)
            + " files copied before stay\n");
}

struct PrintingRun {
    const char *name;
    Args args;
};

const PrintingRun kPrintingRuns[] = {
    {"List", {"list", "../models"}},
    {"Copy", {"copy", "../models", "../source"}},
    {"DryRun", {"copy", "../models", "../source", "--dry-run"}},
    {"Unused", {"unused", "../models", "../source"}},
    {"CopyJson", {"copy", "../models", "../source", "--json"}},
    {"OriginalsToStandardOutput", {"originals", "../source", "--output", "-"}},
};

// The list of original textures names what the game's folder holds: a link
// leading out of it is passed over and told, one staying inside is followed.
TEST(CliOriginals, PassesOverALinkLeadingOut)
{
    const JobFolders folders;
    writeFile(folders.root / "private/id_rsa", "secret");
    writeFile(folders.source / "act/a.dds", "a");
    std::filesystem::create_symlink("../../private/id_rsa", folders.source / "act/secret.dds");
    std::filesystem::create_symlink("act", folders.source / "alias");
    const CliRun run = runCli({"originals", "../source"}, folders.work);
    EXPECT_EQ(run.status, cli::DoneWithProblems);
    EXPECT_EQ(run.err,
        "kelvarn-cli: Passed over the link " + (folders.source / "act/secret.dds").string()
            + ": it leads outside the textures folder, to " + (folders.root / "private/id_rsa").string() + "\n");
    EXPECT_EQ(readFile(folders.work / "OrigTextur.txt"), "act\\a\r\n");
}

class FullOutput : public testing::TestWithParam<PrintingRun> { };

// Standard output on a full disk: what a command prints cannot be written,
// which is an error with the system's reason and status 1; no temporary is left.
TEST_P(FullOutput, IsAnErrorWithTheSystemsReason)
{
    const JobFolders folders;
    writeFile(folders.models / "a.ogf", modelNaming({"a"}));
    writeFile(folders.source / "a.dds", "a");
    writeFile(folders.source / "unused.dds", "unused");
    writeFile(folders.work / "OrigTextur.txt", "");
    const CliRun run = runCli(GetParam().args, folders.work, {.out = OutputTo::FullDevice});
    EXPECT_EQ(run.status, cli::Failed);
    EXPECT_EQ(run.err, "kelvarn-cli: Cannot write to standard output: No space left on device\n");
    for (const auto &[relative, bytes] : filesBelow(folders.work))
        EXPECT_FALSE(contains(relative, ".kelvarn-")) << relative;
}

INSTANTIATE_TEST_SUITE_P(Cli, FullOutput, testing::ValuesIn(kPrintingRuns),
    [](const testing::TestParamInfo<PrintingRun> &row) { return std::string(row.param.name); });
