// Hostile inputs where only POSIX has the means: FIFOs and links to devices,
// trees deeper than a path may be, and a file size limit on a run of the
// program. The rest is in test_faults.cpp.
#include "ListTextures.h"
#include "support/Faults.h"
#include "scan/ModelSearch.h"
#include "support/CliExpectations.h"
#include "support/CliRun.h"
#include "support/DeepFolders.h"
#include "support/ModelSearch.h"
#include "support/ExpectedText.h"
#include "support/FaultsTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <sys/stat.h>

using Files = std::map<std::string, std::string>;

const SpecialFile kDevicesAndFifos[] = {
    {"Fifo", [](const std::filesystem::path &path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    {"LinkToDevZero", [](const std::filesystem::path &path) { std::filesystem::create_symlink("/dev/zero", path); }},
    {"LinkToDevNull", [](const std::filesystem::path &path) { std::filesystem::create_symlink("/dev/null", path); }},
};

INSTANTIATE_TEST_SUITE_P(FaultsOnPosix, SpecialFiles, testing::ValuesIn(kDevicesAndFifos),
    [](const testing::TestParamInfo<SpecialFile> &row) { return std::string(row.param.name); });

TEST_F(Faults, DeepAndWideTrees)
{
    std::filesystem::create_directory(folders.root / "deep");
    const DeepFolders chain(folders.root / "deep", "d", 2000, "bottom.ogf", "x");
    const std::filesystem::path deep = folders.root / "deep" / chain.relativeFolder();
    for (int i = 0; i < 50000; ++i)
        writeFile(folders.root / "wide" / ("m" + std::to_string(i) + ".ogf"), "");
    const Found deepFound = findBelow(folders.root / "deep");
    EXPECT_TRUE(deepFound.problems.empty());
    EXPECT_EQ(deepFound.models, Paths{(std::filesystem::path(chain.relativeFolder()) / "bottom.ogf").generic_string()});
    const Found wideFound = findBelow(folders.root / "wide");
    EXPECT_TRUE(wideFound.problems.empty());
    EXPECT_EQ(wideFound.models.size(), 50000u);
}

TEST_F(Faults, ModelTurningIntoAFifoAfterTheListingDoesNotHang)
{
    manyModels(folders.models, "a");
    const std::filesystem::path last = folders.models / "m2499.ogf";
    form.onPosition = [&](int position) {
        if (position != 1)
            return;
        std::filesystem::remove(last);
        ASSERT_EQ(::mkfifo(last.c_str(), 0600), 0);
    };
    const JobReport result = ListTextures(form, job);
    ASSERT_TRUE(result.finished()) << describe(result.error);
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].path, last);
    EXPECT_EQ(result.problems[0].kind, Problem::Kind::UnreadableModel);
    EXPECT_NE(readFile(job.Work.listFile()).find(listBlock("m2499.ogf", {})), std::string::npos);
}

TEST_F(Faults, FailedWritesKeepOldFilesAndLeaveNoPieces)
{
    writeFile(
        folders.models / "m.ogf", modelNaming({"small", "big", "missing\\first_of_two", "missing\\second_of_two"}));
    writeFile(folders.source / "small.dds", "s");
    writeFile(folders.source / "big.dds", std::string(64 * 1024, 'b'));
    writeFile(folders.work / "Spisok_Textur.txt", "old list");
    writeFile(folders.work / "No_Textur.txt", "old report");
    const std::vector<std::string> list{"list", "../models"};
    const std::vector<std::string> copy{"copy", "../models", "../source"};

    CliRun run = runCli(list, folders.work, {.fileSizeLimit = 100});
    EXPECT_EQ(run.status, cli::Failed);
    EXPECT_NE(run.err.find("Spisok_Textur.txt"), std::string::npos) << run.err;
    run = runCli(copy, folders.work, {.fileSizeLimit = 100});
    EXPECT_EQ(run.status, cli::Failed); // the report does not fit
    EXPECT_NE(run.err.find("No_Textur.txt"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("big.dds"), std::string::npos) << run.err;
    EXPECT_EQ(filesBelow(folders.work),
        (Files{{"OrigTextur.txt", ""}, {"Spisok_Textur.txt", "old list"}, {"No_Textur.txt", "old report"},
            {"textures/small.dds", "s"}}));

    run = runCli(copy, folders.work);
    EXPECT_EQ(run.status, cli::Done) << run.err;
    EXPECT_EQ(readFile(folders.target / "big.dds"), std::string(64 * 1024, 'b'));
}

// A job killed part way (or cut by a power loss) leaves its temporary file;
// the next job that writes in the work folder removes it, wherever the
// killed one had it: the list's and the report's beside them, a copy's in
// textures/.
struct KilledJob {
    const char *name;
    std::vector<std::string> killed; // the arguments of the run killed part way
    const char *temporaryIn; // below the work folder: where its temporary shows it under way
    std::vector<std::string> next; // the arguments of the run after it
};

const KilledJob kKilledJobs[] = {
    {"ListThenList", {"list", "../slow"}, "", {"list", "../models"}},
    {"ListThenCopy", {"list", "../slow"}, "", {"copy", "../models", "../source"}},
    {"CopyThenCopy", {"copy", "../large", "../source"}, "textures", {"copy", "../models", "../source"}},
};

class KilledJobs : public Faults, public testing::WithParamInterface<KilledJob> { };

bool holdsATemporary(const std::filesystem::path &folder)
{
    std::error_code missing; // not made yet
    for (const std::filesystem::directory_entry &entry : std::filesystem::directory_iterator(folder, missing))
        if (entry.path().filename().string().starts_with(".kelvarn-"))
            return true;
    return false;
}

TEST_P(KilledJobs, LeaveNothingAfterTheNextJob)
{
    const KilledJob &c = GetParam();
    writeFile(folders.models / "m.ogf", modelNaming({"a", "gone"}));
    writeFile(folders.source / "a.dds", "a");
    // A model that would take minutes to read (a hole: all zero bytes), and a texture that takes seconds to copy.
    writeSparseFile(folders.root / "slow/b.ogf", std::uintmax_t(1) << 38);
    writeFile(folders.root / "large/m.ogf", modelNaming({"large"}));
    writeSparseFile(folders.source / "large.dds", std::uintmax_t(2) << 30);
    writeFile(folders.work / "OrigTextur.txt", "");
    {
        CliProcess killed(c.killed, folders.work, {.fileSizeLimit = std::uint64_t(1) << 30});
        while (killed.running() && !holdsATemporary(folders.work / c.temporaryIn))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(killed.running()) << "the first run ended before it could be killed";
        killed.kill();
    }
    ASSERT_TRUE(holdsATemporary(folders.work / c.temporaryIn));
    const CliRun next = runCli(c.next, folders.work);
    EXPECT_EQ(next.status, cli::Done) << next.err;
    Files expected{{"OrigTextur.txt", ""}};
    if (c.next[0] == "list")
        expected["Spisok_Textur.txt"] = listBlock("m.ogf", {"a", "gone"});
    else {
        expected["No_Textur.txt"] = kMissingReportHeading + missingBlock(1, "m.ogf", {"gone"});
        expected["textures/a.dds"] = "a";
    }
    EXPECT_EQ(filesBelow(folders.work), expected);
}

INSTANTIATE_TEST_SUITE_P(Faults, KilledJobs, testing::ValuesIn(kKilledJobs),
    [](const testing::TestParamInfo<KilledJob> &row) { return std::string(row.param.name); });
