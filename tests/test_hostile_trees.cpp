// Messy real trees: models larger than memory, very long sequence chains, two
// jobs in one work folder, honest counts, and where a bare frame resolves.
// Names in a legacy code page and folders deeper than the path limit need
// POSIX (raw-byte names, folder descriptors): test_hostile_trees_posix.cpp.
#include "CopyTextures.h"
#include "ListTextures.h"
#include "UnusedTextures.h"
#include "text/TextFile.h"
#include "platform/WorkFolderLock.h"
#include "support/CopyJobTest.h"
#include "support/CliExpectations.h"
#include "support/CliRun.h"
#include "support/ExpectedText.h"
#include "support/JobFolders.h"
#include "support/ModelBytes.h"
#include "support/RecordingForm.h"
#include "support/TestFiles.h"

#include "support/Faults.h"

#include "text/TextureNames.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace std::string_literals;
using Files = std::map<std::string, std::string>;

class HostileTrees : public CopyJobTest { };

// Writes bytes at offset of an existing file.
void writeAt(const std::filesystem::path &path, std::uint64_t offset, const std::string &bytes)
{
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(std::streamoff(offset));
    file.write(bytes.data(), std::streamsize(bytes.size()));
    ASSERT_TRUE(file) << "cannot write at " << offset << " in " << path;
}

// A 4 GiB model (sparse) listed by a program that may map 1 GiB at most:
// read in pieces, names straddling the 2 GiB and 4 GiB marks found.
TEST_F(HostileTrees, ModelLargerThanMemoryIsScannedInPieces)
{
    const std::filesystem::path model = folders.models / "huge.ogf";
    const std::uint64_t gib = std::uint64_t(1) << 30;
    writeSparseFile(model, 4 * gib + 4096);
    writeAt(model, 0, modelNaming({"first"}));
    writeAt(model, 2 * gib - 9, "\0two_gib\0models"s); // "\0models" across the 2 GiB mark
    writeAt(model, 4 * gib - 12, "\0four_gib\0models\0"s); // the name across the 4 GiB mark
    writeAt(model, 4 * gib + 4000, "\0last\0models"s);
    CliLimits limits;
    if (!KELVARN_SANITIZED) // the sanitizers reserve far more address space than that
        limits.addressSpaceLimit = gib;
    const CliRun run = runCli({"list", "../models"}, folders.work, limits);
    EXPECT_EQ(run.status, cli::Done) << run.err;
    EXPECT_EQ(
        readFile(folders.work / "Spisok_Textur.txt"), listBlock("huge.ogf", {"first", "two_gib", "four_gib", "last"}));
}

// A sequence chain deeper than a thread's stack holds a recursive walk of
// it. One that kept at each level what the work list keeps (the name, its
// path, the sequence's lines and folder, the frame) takes 670 bytes of stack
// a level built as the Linux program is, 850 as the Windows one, and over
// 4 KiB sanitized: 20 000 levels need nearly 13 MiB, past the 8 MiB of a Linux
// thread; 4 000 need 3.2 MiB, past the 2 MiB of a Windows one (under Wine,
// a file made in a folder costs time in proportion to the files already in it,
// so the chain's files are spread over folders of a hundred).
#ifdef _WIN32
constexpr int kDeepChainLevels = 4000;
#else
constexpr int kDeepChainLevels = 20000;
#endif

std::string chainLink(int level)
{
    return "chain\\" + std::to_string(level / 100) + "\\c" + std::to_string(level);
}

std::filesystem::path chainFile(const std::filesystem::path &source, int level, const char *extension)
{
    return source / "chain" / std::to_string(level / 100) / ("c" + std::to_string(level) + extension);
}

// Each sequence names the next; the last names an image.
TEST_F(HostileTrees, SequenceChainDeeperThanAStackHoldsIsCopiedWhole)
{
    const int levels = kDeepChainLevels;
    for (int level = 0; level < levels; ++level)
        writeFile(chainFile(folders.source, level, ".seq"), "1\r\n" + chainLink(level + 1) + "\r\n");
    writeFile(chainFile(folders.source, levels, ".dds"), "end");
    writeFile(folders.models / "m.ogf", modelNaming({chainLink(0)}));
    const JobReport result = CopyTextures(form, job);
    ASSERT_TRUE(result.complete()) << describe(result.error);
    EXPECT_EQ(copyPart(result).copiedFiles, levels + 1);
    EXPECT_EQ(copyPart(result).missingNames, 0);
    EXPECT_EQ(filesBelow(folders.target), filesBelow(folders.source));
}

enum class Action { List, Copy };

class TwoJobsInOneWorkFolder : public HostileTrees, public testing::WithParamInterface<Action> {
protected:
    JobReport runJob() { return GetParam() == Action::List ? ListTextures(form, job) : CopyTextures(form, job); }
};

TEST_P(TwoJobsInOneWorkFolder, TheSecondRefusesWhileTheFirstHoldsTheFolder)
{
    writeFile(folders.models / "m.ogf", modelNaming({"a"}));
    writeFile(folders.source / "a.dds", "a");
    std::optional<WorkFolderLock> first;
    SystemError error;
    ASSERT_EQ(WorkFolderLock::take(folders.work, first, error), LockOutcome::Taken) << error.reason;
    std::optional<WorkFolderLock> second;
    EXPECT_EQ(WorkFolderLock::take(folders.work, second, error), LockOutcome::HeldByAnotherJob);
    const Files before = filesBelow(folders.work);

    const JobReport refused = runJob();
    EXPECT_EQ(faultName(refused.error), "WorkFolderBusy");
    EXPECT_EQ(faultPath(refused.error), folders.work);
    EXPECT_NE(describe(refused.error).find(pathText(folders.work)), std::string::npos) << describe(refused.error);
    EXPECT_EQ(filesBelow(folders.work), before);

    // A run of the program is kept out the same way, with its message and status.
    const CliRun run = runCli(GetParam() == Action::List ? std::vector<std::string>{"list", "../models"}
                                                         : std::vector<std::string>{"copy", "../models", "../source"},
        folders.work);
    EXPECT_EQ(run.status, cli::Failed);
    EXPECT_NE(run.err.find(folders.work.string()), std::string::npos) << run.err;
    EXPECT_EQ(filesBelow(folders.work), before);

    first.reset();
    EXPECT_TRUE(runJob().complete());
}

INSTANTIATE_TEST_SUITE_P(HostileTrees, TwoJobsInOneWorkFolder, testing::Values(Action::List, Action::Copy),
    [](const testing::TestParamInfo<Action> &row) { return row.param == Action::List ? "List" : "Copy"; });

TEST_F(HostileTrees, NamesDifferingInCaseCountTheirFileOnce)
{
    writeFile(folders.source / "act/a.dds", "a");
    writeFile(folders.source / "fx/fire.seq", "1\r\nfx\\frame\r\n");
    writeFile(folders.source / "fx/frame.dds", "frame");
    writeFile(folders.models / "m1.ogf", modelNaming({"act\\a", "FX\\FIRE"}));
    writeFile(folders.models / "m2.ogf", modelNaming({"ACT\\A", "Act\\a", "fx\\fire", "fx\\FRAME"}));
    const JobReport first = CopyTextures(form, job);
    ASSERT_TRUE(first.complete()) << describe(first.error);
    EXPECT_EQ(copyPart(first).copiedFiles, 3);
    EXPECT_EQ(copyPart(first).presentFiles, 0);
    EXPECT_EQ(copyPart(first).missingNames, 0);
    EXPECT_EQ(filesBelow(folders.target),
        (Files{{"act/a.dds", "a"}, {"fx/fire.seq", "1\r\nfx\\frame\r\n"}, {"fx/frame.dds", "frame"}}));

    const JobReport second = CopyTextures(form, job);
    ASSERT_TRUE(second.complete());
    EXPECT_EQ(copyPart(second).copiedFiles, 0);
    EXPECT_EQ(copyPart(second).presentFiles, 3);
}

struct BareFrameCase {
    const char *name;
    std::string origList;
    Files copied;
};

const BareFrameCase kBareFrames[] = {
    // fx\flame: no .dds, no .seq beside the sequence, but an original texture.
    {"ListedAsOriginalBesideItsSequence", "fx\\flame\r\n", {{"fx/fire.seq", "1\r\nflame\r\n"}}},
    {"NotListedFallsBackToTheTop", "", {{"fx/fire.seq", "1\r\nflame\r\n"}, {"flame.dds", "top"}}},
};

class BareFrames : public HostileTrees, public testing::WithParamInterface<BareFrameCase> { };

TEST_P(BareFrames, ResolveBesideTheirSequenceFirst)
{
    writeFile(folders.work / "OrigTextur.txt", GetParam().origList);
    writeFile(folders.source / "fx/fire.seq", "1\r\nflame\r\n");
    writeFile(folders.source / "flame.dds", "top");
    writeFile(folders.models / "m.ogf", modelNaming({"fx\\fire"}));
    const JobReport result = CopyTextures(form, job);
    ASSERT_TRUE(result.complete()) << describe(result.error);
    EXPECT_EQ(copyPart(result).missingNames, 0);
    EXPECT_EQ(filesBelow(folders.target), GetParam().copied);
}

INSTANTIATE_TEST_SUITE_P(HostileTrees, BareFrames, testing::ValuesIn(kBareFrames),
    [](const testing::TestParamInfo<BareFrameCase> &row) { return std::string(row.param.name); });

TEST_F(HostileTrees, OrigListLargerThanTheLimitIsRefusedByName)
{
    writeSparseFile(folders.work / "OrigTextur.txt", kMaxTextFileBytes + 1);
    writeFile(folders.models / "m.ogf", modelNaming({"a"}));
    const JobReport result = CopyTextures(form, job);
    EXPECT_EQ(faultName(result.error), "FileTooLarge");
    EXPECT_EQ(faultPath(result.error), folders.work / "OrigTextur.txt");
    EXPECT_NE(describe(result.error).find("OrigTextur.txt"), std::string::npos) << describe(result.error);
    EXPECT_FALSE(std::filesystem::exists(folders.target));
    EXPECT_FALSE(std::filesystem::exists(folders.work / "No_Textur.txt"));
}

// A sequence too large to read for its frames is still copied: counted once,
// as copied (to copy, in a dry run), never as failed, with one problem of its
// own kind naming it; unused does not list it.
struct OverLimitSequenceCase {
    const char *name;
    const JobKind *kind;
    int copied;
};

class OverLimitSequence : public testing::TestWithParam<OverLimitSequenceCase> { };

TEST_P(OverLimitSequence, IsCountedOnceWithItsFramesAsAProblem)
{
    JobFolders folders;
    writeFile(folders.work / "OrigTextur.txt", "");
    writeSparseFile(folders.source / "fx/fire.seq", kMaxTextFileBytes + 1);
    writeFile(folders.models / "m.ogf", modelNaming({"fx\\fire"}));
    clltr job = folders.job(*GetParam().kind);
    job.Details = Detail::PerName;
    RecordingForm form;
    const JobReport result = GetParam().kind->run(form, job);
    ASSERT_TRUE(result.finished()) << describe(result.error);
    EXPECT_EQ(copyPart(result).copiedFiles, GetParam().copied);
    EXPECT_EQ(copyPart(result).failedFiles, 0);
    EXPECT_TRUE(result.part<UnusedPart>().unused.empty());
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].kind, Problem::Kind::UnreadableSequence);
    EXPECT_EQ(result.problems[0].path, folders.source / "fx/fire.seq");
    EXPECT_EQ(describe(result.problems[0]).find("Cannot copy"), std::string::npos) << describe(result.problems[0]);
    const TextureState copied = GetParam().kind == &kDryRunJob ? TextureState::WouldCopy : TextureState::Copied;
    for (const TextureEntry &texture : copyPart(result).textures) {
        EXPECT_EQ(texture.state, copied);
        EXPECT_TRUE(isSequenceFile(texture.file)) << texture.file;
    }
}

INSTANTIATE_TEST_SUITE_P(HostileTrees, OverLimitSequence,
    testing::Values(OverLimitSequenceCase{"Copy", &kCopyJob, 1}, OverLimitSequenceCase{"DryRun", &kDryRunJob, 1},
        OverLimitSequenceCase{"Unused", &kUnusedJob, 0}),
    [](const testing::TestParamInfo<OverLimitSequenceCase> &row) { return std::string(row.param.name); });
