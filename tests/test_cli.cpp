// kelvarn-cli as a user runs it: arguments, exit statuses, messages, the
// summary line, and the files it writes.
#include "support/CliExpectations.h"
#include "support/CliRun.h"
#include "support/ExpectedText.h"
#include "support/ModelBytes.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

using namespace std::string_literals;
using Args = std::vector<std::string>;

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// Lets the unprivileged run of the program write into folder.
void openToEveryone(const std::filesystem::path &folder)
{
    std::filesystem::permissions(folder, std::filesystem::perms::all);
}

// A models folder shared by the runs that only read it.
class Cli : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        writeFile(*s_dir / "models/a.ogf", modelNaming({"act\\a", "act\\b"}));
        writeFile(*s_dir / "models/sub/b.ogf", modelNaming({"fx\\c"}));
        writeFile(*s_dir / "a-file", "");
        writeFile(*s_dir / "origwork/OrigTextur.txt", "");
    }
    static void TearDownTestSuite() { delete s_dir; }

    static std::filesystem::path models() { return *s_dir / "models"; }
    static TempFolder *s_dir;
};

TempFolder *Cli::s_dir = nullptr;

struct RefusedRun {
    const char *name;
    Args args;
    int status;
    std::vector<std::string> messageParts; // each on standard error
};

const RefusedRun kRefusedRuns[] = {
    {"NoCommand", {}, cli::WrongUsage, {}},
    {"UnknownCommand", {"show", "models"}, cli::WrongUsage, {"show"}},
    {"ListWithoutFolder", {"list"}, cli::WrongUsage, {}},
    {"ListWithTwoFolders", {"list", "models", "x"}, cli::WrongUsage, {}},
    {"CopyWithOneFolder", {"copy", "models"}, cli::WrongUsage, {}},
    {"UnknownOption", {"list", "models", "--fast"}, cli::WrongUsage, {"fast"}},
    {"BumpWithList", {"list", "models", "--bump"}, cli::WrongUsage, {"bump"}},
    {"UnknownCodePage", {"list", "models", "--codepage", "klingon"}, cli::WrongUsage,
        {"klingon", cli::kAcceptedCodePageExample}},
    {"Utf8IsNoEightBitCodePage", {"list", "models", "--codepage", "utf-8"}, cli::WrongUsage,
        {"utf-8", cli::kAcceptedCodePageExample}},
    {"ShiftJisIsNoEightBitCodePage", {"copy", "models", "models", "--codepage", "shift_jis", "--workdir", "origwork"},
        cli::WrongUsage, {"shift_jis", cli::kAcceptedCodePageExample}},
    {"MissingModelsFolder", {"list", "nowhere"}, cli::Failed, {"nowhere", cli::kDoesNotExist}},
    {"ModelsFolderIsAFile", {"list", "a-file"}, cli::Failed, {"a-file", cli::kNotAFolder}},
    {"MissingWorkFolder", {"list", "models", "--workdir", "nowhere"}, cli::Failed, {"nowhere"}},
    {"CopyWithoutOrigList", {"copy", "models", "models"}, cli::Failed, {cli::kOrigListName}},
    {"EmptyModelsFolder", {"list", ""}, cli::Failed, {}},
    {"EmptyModelsFolderForCopy", {"copy", "", "models", "--workdir", "origwork"}, cli::Failed, {}},
    {"EmptyTexturesFolder", {"copy", "models", "", "--workdir", "origwork"}, cli::Failed, {}},
    {"EmptyWorkFolder", {"list", "models", "--workdir", ""}, cli::Failed, {}},
};

class RefusedRuns : public Cli, public testing::WithParamInterface<RefusedRun> { };

TEST_P(RefusedRuns, EndWithTheirStatusAndWriteNothing)
{
    const auto before = workFolderFiles(s_dir->path());
    const CliRun run = runCli(GetParam().args, s_dir->path());
    EXPECT_EQ(run.status, GetParam().status) << run.err;
    EXPECT_FALSE(run.err.empty());
    for (const std::string &part : GetParam().messageParts)
        EXPECT_TRUE(contains(run.err, part)) << "no \"" << part << "\" in: " << run.err;
    EXPECT_EQ(workFolderFiles(s_dir->path()), before);
}

INSTANTIATE_TEST_SUITE_P(Cli, RefusedRuns, testing::ValuesIn(kRefusedRuns),
    [](const testing::TestParamInfo<RefusedRun> &info) { return std::string(info.param.name); });

TEST_F(Cli, ListWritesTheFileAndSumsUp)
{
    TempFolder work;
    const CliRun run = runCli({"list", models().string(), "--workdir", work.path().string()}, s_dir->path());
    EXPECT_EQ(run.status, cli::Done);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, cli::listSummary(2, 3, work / "Spisok_Textur.txt"));
    EXPECT_EQ(readFile(work / "Spisok_Textur.txt"),
        listBlock("a.ogf", {"act\\a", "act\\b"}) + listBlock("sub/b.ogf", {"fx\\c"}));
}

// Without --workdir the files go to the current folder, named by its own path.
TEST_F(Cli, ListInTheCurrentFolder)
{
    TempFolder work;
    std::filesystem::create_directory_symlink(models(), work / "models");
    const CliRun run = runCli({"list", "models"}, work.path());
    EXPECT_EQ(run.status, cli::Done) << run.err;
    EXPECT_EQ(run.out, cli::listSummary(2, 3, work / "Spisok_Textur.txt"));
    EXPECT_EQ(readFile(work / "Spisok_Textur.txt"),
        listBlock("a.ogf", {"act\\a", "act\\b"}) + listBlock("sub/b.ogf", {"fx\\c"}));
}

TEST_F(Cli, CopyCopiesAndSumsUp)
{
    TempFolder work;
    writeFile(work / "OrigTextur.txt", "act\\b\r\n");
    writeFile(work / "source/act/a.dds", "a");
    writeFile(work / "source/act/a_bump#.dds", "bump");
    const CliRun run = runCli({"copy", models().string(), "source", "--bump"}, work.path());
    EXPECT_EQ(run.status, cli::Done) << run.err;
    EXPECT_EQ(
        run.out, cli::copySummary({.models = 2, .names = 3, .copied = 2, .present = 0, .missing = 1, .failed = 0}));
    EXPECT_EQ(readFile(work / "textures/act/a_bump#.dds"), "bump");
    EXPECT_EQ(readFile(work / "No_Textur.txt"), kMissingReportHeading + missingBlock(1, "sub/b.ogf", {"fx\\c"}));
}

TEST_F(Cli, FailedCopiesGiveStatus3)
{
    TempFolder work;
    writeFile(work / "OrigTextur.txt", "");
    writeFile(work / "source/act/a.dds", "a");
    writeFile(work / "textures/act", "a file where a folder must go");
    const CliRun run = runCli({"copy", models().string(), "source"}, work.path());
    EXPECT_EQ(run.status, cli::DoneWithProblems);
    EXPECT_TRUE(contains(run.err, (work / "source/act/a.dds").string())) << run.err;
    EXPECT_EQ(
        run.out, cli::copySummary({.models = 2, .names = 3, .copied = 0, .present = 0, .missing = 2, .failed = 1}));
}

TEST_F(Cli, CopyRefusesItsOwnTarget)
{
    TempFolder work;
    writeFile(work / "OrigTextur.txt", "");
    writeFile(work / "textures/act/a.dds", "a");
    const CliRun run = runCli({"copy", models().string(), "textures"}, work.path());
    EXPECT_EQ(run.status, cli::Failed);
    EXPECT_TRUE(contains(run.err, "textures")) << run.err;
    EXPECT_FALSE(std::filesystem::exists(work / "No_Textur.txt"));
}

// A models folder named in windows-1251 bytes, given on the command line as they are.
TEST_F(Cli, LegacyCodePageFolderArgument)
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
    {"Model", {"list", "models"}, "models/locked.ogf", "texture names, written to "},
    {"ModelsSubfolder", {"list", "models"}, "models/locked", "texture names, written to "},
    {"TexturesSubfolder", {"copy", "models", "source"}, "source/locked",
        cli::copyCounts({.models = 0, .names = 0, .copied = 3, .present = 0, .missing = 2, .failed = 0})},
    {"Sequence", {"copy", "models", "source"}, "source/fx/fire.seq",
        cli::copyCounts({.models = 0, .names = 0, .copied = 1, .present = 0, .missing = 2, .failed = 1})},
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
    else
        EXPECT_EQ(readFile(work / "textures/a.dds"), "a");
}

INSTANTIATE_TEST_SUITE_P(Cli, UnreadableInput, testing::ValuesIn(kUnreadables),
    [](const testing::TestParamInfo<Unreadable> &info) { return std::string(info.param.name); });

// The lock a first run leaves in the work folder keeps no later run out,
// whoever started either: the folder is free once the first has ended.
TEST(CliWorkFolderLock, AnEndedRunOfAnotherUserKeepsNoOneOut)
{
    if (!canDropPrivileges())
        GTEST_SKIP() << "running as root without setpriv: no second user to run as";
    TempFolder work;
    openToEveryone(work.path());
    writeFile(work / "models/m.ogf", modelNaming({"a"}));
    ASSERT_EQ(runCli({"list", "models"}, work.path()).status, cli::Done);
    std::filesystem::remove(work / "Spisok_Textur.txt");
    const CliRun second = runCli({"list", "models"}, work.path(), {.privileges = Privileges::Drop});
    EXPECT_EQ(second.status, cli::Done) << second.err;
    EXPECT_EQ(readFile(work / "Spisok_Textur.txt"), listBlock("m.ogf", {"a"}));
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
    [](const testing::TestParamInfo<FifoAt> &info) {
        return info.param == FifoAt::OrigList ? "OrigList" : "Sequence";
    });

TEST(CliLargeFiles, OrigListLargerThanTheLimitIsRefusedByName)
{
    TempFolder work;
    writeFile(work / "models/m.ogf", modelNaming({"a"}));
    writeFile(work / "source/a.dds", "a");
    writeSparseFile(work / "OrigTextur.txt", std::uint64_t(1) << 30);
    const CliRun run = runCli({"copy", "models", "source"}, work.path());
    EXPECT_EQ(run.status, cli::Failed);
    EXPECT_TRUE(contains(run.err, (work / "OrigTextur.txt").string())) << run.err;
    EXPECT_FALSE(std::filesystem::exists(work / "textures"));
}

// What the command line says where a user has to act: where OrigTextur.txt
// was looked for (and how to start), another list given with --orig, and a
// folder without models.
TEST(CliGuidance, MissingOrigListSaysWhereAndHowToStart)
{
    TempFolder root;
    writeFile(root / "models/a.ogf", modelNaming({"act\\a"}));
    std::filesystem::create_directories(root / "work");
    const CliRun run = runCli({"copy", "models", "models", "--workdir", "work"}, root.path());
    EXPECT_EQ(run.status, cli::Failed);
    EXPECT_EQ(run.err,
        "kelvarn-cli: OrigTextur.txt not found in " + (root / "work").string()
            + ": the copy action needs the list of original textures there (an empty file is "
              "enough to start), or give one with --orig FILE\n");
    EXPECT_FALSE(std::filesystem::exists(root / "work/textures"));
}

TEST(CliGuidance, OrigTakesTheListFromElsewhere)
{
    TempFolder root;
    writeFile(root / "models/a.ogf", modelNaming({"act\\a", "act\\b"}));
    writeFile(root / "source/act/a.dds", "a");
    writeFile(root / "lists/original.txt", "act\\b\r\n");
    std::filesystem::create_directories(root / "work");
    const CliRun run
        = runCli({"copy", "models", "source", "--orig", "lists/original.txt", "--workdir", "work"}, root.path());
    EXPECT_EQ(run.status, cli::Done) << run.err;
    EXPECT_EQ(run.out, cli::copySummary({1, 2, 1, 0, 0, 0}));
    EXPECT_FALSE(std::filesystem::exists(root / "work/No_Textur.txt"));
}

TEST(CliGuidance, NoModelsIsAWarningAndAnEmptyList)
{
    TempFolder root;
    std::filesystem::create_directories(root / "models/empty");
    const CliRun run = runCli({"list", "models", "--workdir", "."}, root.path());
    EXPECT_EQ(run.status, cli::Done);
    EXPECT_EQ(
        run.err, "kelvarn-cli: warning: no model files (*.ogf) were found below " + (root / "models").string() + "\n");
    EXPECT_EQ(run.out, cli::listSummary(0, 0, root / "Spisok_Textur.txt"));
    EXPECT_EQ(readFile(root / "Spisok_Textur.txt"), "");
}
