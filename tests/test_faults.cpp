// Hostile inputs the jobs have long survived: special files, odd models, huge
// and wide trees, files changing under a running job, writes that fail,
// a killed run, names reaching outside, large lists in every encoding.
#include "CopyTextures.h"
#include "ListTextures.h"
#include "Messages.h"
#include "ModelScan.h"
#include "platform/Unicode.h"
#include "support/CopyJobTest.h"
#include "support/CliExpectations.h"
#include "support/CliRun.h"
#include "support/DeepFolders.h"
#include "support/ExpectedText.h"
#include "support/JobFolders.h"
#include "support/ModelBytes.h"
#include "support/RecordingForm.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>

using namespace std::string_literals;
using Files = std::map<std::string, std::string>;

class Faults : public CopyJobTest { };

enum class Special { Fifo, LinkToDevZero, LinkToDevNull, Folder };

void makeSpecial(Special kind, const std::filesystem::path &path)
{
    std::filesystem::create_directories(path.parent_path());
    switch (kind) {
    case Special::Fifo:
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        break;
    case Special::LinkToDevZero:
        std::filesystem::create_symlink("/dev/zero", path);
        break;
    case Special::LinkToDevNull:
        std::filesystem::create_symlink("/dev/null", path);
        break;
    case Special::Folder:
        std::filesystem::create_directories(path);
        break;
    }
}

std::string specialName(Special kind)
{
    switch (kind) {
    case Special::Fifo:
        return "Fifo";
    case Special::LinkToDevZero:
        return "LinkToDevZero";
    case Special::LinkToDevNull:
        return "LinkToDevNull";
    case Special::Folder:
        return "Folder";
    }
    return "";
}

class SpecialFiles : public Faults, public testing::WithParamInterface<Special> { };

TEST_P(SpecialFiles, AreSkippedOrNotFound)
{
    writeFile(folders.models / "real.ogf", modelNaming({"t", "s"}));
    makeSpecial(GetParam(), folders.models / "x.ogf");
    makeSpecial(GetParam(), folders.source / "t.dds");
    makeSpecial(GetParam(), folders.source / "s.seq");
    const JobResult result = CopyTextures(form, job);
    ASSERT_TRUE(result.complete()) << describe(result.error);
    EXPECT_EQ(result.modelCount, 1);
    EXPECT_EQ(result.missingNames, 2);
    EXPECT_FALSE(std::filesystem::exists(folders.target));
}

INSTANTIATE_TEST_SUITE_P(Faults, SpecialFiles,
    testing::Values(Special::Fifo, Special::LinkToDevZero, Special::LinkToDevNull, Special::Folder),
    [](const testing::TestParamInfo<Special> &info) { return specialName(info.param); });

struct OddModel {
    const char *name;
    std::string bytes;
    std::vector<std::string> listed;
};

const OddModel kOddModels[] = {
    {"Empty", "", {}},
    {"HundredMegabytesWithoutAZeroByte", std::string(100 << 20, 'm'), {}},
    {"ModelsAtTheVeryStart", "models\0a\0models"s, {"a"}},
    {"ModelsAtTheVeryEnd", "\0a\0models"s, {"a"}},
    {"LineBreaksInsideAName", "\0a\r\nb\0models"s, {"a\r\nb"}},
};

class OddModels : public Faults, public testing::WithParamInterface<OddModel> { };

TEST_P(OddModels, AreListedByTheRule)
{
    writeFile(folders.models / "m.ogf", GetParam().bytes);
    ASSERT_TRUE(ListTextures(form, job).complete());
    EXPECT_EQ(readFile(job.ListFileName), listBlock("m.ogf", GetParam().listed));
}

INSTANTIATE_TEST_SUITE_P(Faults, OddModels, testing::ValuesIn(kOddModels),
    [](const testing::TestParamInfo<OddModel> &info) { return std::string(info.param.name); });

TEST_F(Faults, DeepAndWideTrees)
{
    std::filesystem::create_directory(folders.root / "deep");
    const DeepFolders chain(folders.root / "deep", "d", 2000, "bottom.ogf", "x");
    const std::filesystem::path deep = folders.root / "deep" / chain.relativeFolder();
    for (int i = 0; i < 50000; ++i)
        writeFile(folders.root / "wide" / ("m" + std::to_string(i) + ".ogf"), "");
    clltr record;
    EXPECT_TRUE(FindModelFiles(folders.root / "deep", record).empty());
    EXPECT_EQ(record.Models, std::vector<std::filesystem::path>{deep / "bottom.ogf"});
    record.Models.clear();
    EXPECT_TRUE(FindModelFiles(folders.root / "wide", record).empty());
    EXPECT_EQ(record.Models.size(), 50000u);
}

// Models are read a bounded number ahead of the one handed over: the last
// of many is changed once the first is handed over, before it is read.
std::vector<std::string> manyModels(const std::filesystem::path &folder, const std::string &lastNames)
{
    std::vector<std::string> names;
    for (int m = 1000; m < 2500; ++m) {
        names.push_back("m" + std::to_string(m) + ".ogf");
        writeFile(folder / names.back(), modelNaming({m == 2499 ? lastNames : "b"}));
    }
    return names;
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
    const JobResult result = ListTextures(form, job);
    ASSERT_TRUE(result.ok()) << describe(result.error);
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].file, last);
    EXPECT_EQ(result.problems[0].kind, FileProblem::Kind::UnreadableModel);
    EXPECT_NE(readFile(job.ListFileName).find(listBlock("m2499.ogf", {})), std::string::npos);
}

TEST_F(Faults, TextureVanishingBeforeItsCopyIsAFailedCopy)
{
    manyModels(folders.models, "a");
    writeFile(folders.source / "a.dds", "a");
    writeFile(folders.source / "b.dds", "b");
    form.onPosition = [&](int position) {
        if (position == 1)
            std::filesystem::remove(folders.source / "a.dds");
    };
    const JobResult result = CopyTextures(form, job);
    ASSERT_TRUE(result.ok()) << describe(result.error);
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].kind, FileProblem::Kind::FailedCopy);
    EXPECT_EQ(result.problems[0].file, folders.source / "a.dds");
    EXPECT_EQ(result.failedFiles, 1);
    EXPECT_EQ(result.missingNames, 0);
    EXPECT_EQ(filesBelow(folders.target), (Files{{"b.dds", "b"}}));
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
    EXPECT_EQ(workFolderFiles(folders.work),
        (Files{{"OrigTextur.txt", ""}, {"Spisok_Textur.txt", "old list"}, {"No_Textur.txt", "old report"},
            {"textures/small.dds", "s"}}));

    run = runCli(copy, folders.work);
    EXPECT_EQ(run.status, cli::Done) << run.err;
    EXPECT_EQ(readFile(folders.target / "big.dds"), std::string(64 * 1024, 'b'));
}

TEST_F(Faults, KilledCopyIsFinishedByTheNextRun)
{
    std::vector<std::string> names;
    for (int i = 0; i < 400; ++i) {
        names.push_back("t" + std::to_string(i));
        writeFile(folders.source / ("t" + std::to_string(i) + ".dds"), std::string(512 * 1024, char('a' + i % 26)));
    }
    writeFile(folders.models / "m.ogf", modelNaming(names));
    const std::vector<std::string> copy{"copy", "../models", "../source"};
    {
        CliProcess first(copy, folders.work, {});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (first.running() && filesBelow(folders.target).size() <= 4 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        first.kill();
    }
    if (filesBelow(folders.target).size() >= 400)
        std::cout << "note: the first run ended before it was killed\n";
    EXPECT_EQ(runCli(copy, folders.work).status, cli::Done);
    EXPECT_EQ(filesBelow(folders.target), filesBelow(folders.source));
}

TEST_F(Faults, NamesNeverReachOutsideTheFolders)
{
    const std::string root = folders.root.path().string();
    writeFile(folders.root / "secret.dds", "secret");
    writeFile(
        folders.source / "fx/fire.seq", "1\r\n..\\..\\secret.tga\r\nfx\\..\\..\\secret\r\n" + root + "/secret\r\n");
    writeFile(folders.models / "m.ogf",
        modelNaming({"..\\secret", "fx\\..\\..\\secret", root + "/secret", "C:\\secret", "\\\\server\\share\\secret",
            "fx\\fire"}));
    const Files before = filesBelow(folders.root.path());
    const JobResult result = CopyTextures(form, job);
    ASSERT_TRUE(result.ok()) << describe(result.error);
    EXPECT_EQ(result.missingNames, 5);
    Files after = filesBelow(folders.root.path());
    EXPECT_EQ(after["work/textures/fx/fire.seq"], before.at("source/fx/fire.seq"));
    after.erase("work/textures/fx/fire.seq");
    after.erase("work/No_Textur.txt");
    after.erase("work/"s + kWorkFolderLockName);
    EXPECT_EQ(after, before);
}

enum class Encoding { Utf16Le, Utf16Be, Utf8, Windows1251 };
enum class FinalBreak { Yes, No };

std::string encodeText(const std::u16string &text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return "\xEF\xBB\xBF" + toUtf8(text);
    case Encoding::Windows1251:
        return CodePage::named("windows-1251")->encode(text);
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
        break;
    }
    const bool big = encoding == Encoding::Utf16Be;
    std::string bytes = big ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
        const char high = char(unit >> 8), low = char(unit & 0xff);
        bytes += big ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

std::string encodingName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf16Le:
        return "Utf16Le";
    case Encoding::Utf16Be:
        return "Utf16Be";
    case Encoding::Utf8:
        return "Utf8";
    case Encoding::Windows1251:
        return "Windows1251";
    }
    return "";
}

class LargeOrigLists : public Faults, public testing::WithParamInterface<std::tuple<Encoding, FinalBreak>> { };

TEST_P(LargeOrigLists, AreReadInEveryEncoding)
{
    const auto [encoding, finalBreak] = GetParam();
    std::u16string text;
    for (int i = 0; i < 200000; ++i) {
        if (i > 0)
            text += u"\r\n";
        const std::string number = std::to_string(i);
        text
            += u"act\\\u0442\u0435\u043a\u0441\u0442\u0443\u0440\u0430_" + std::u16string(number.begin(), number.end());
    }
    if (finalBreak == FinalBreak::Yes)
        text += u"\r\n";
    writeFile(folders.work / "OrigTextur.txt", encodeText(text, encoding));
    writeFile(folders.models / "m.ogf", modelNaming({"act\\\xf2\xe5\xea\xf1\xf2\xf3\xf0\xe0_199999", "act\\gone"}));
    const JobResult result = CopyTextures(form, job);
    ASSERT_TRUE(result.ok()) << describe(result.error);
    EXPECT_EQ(result.missingNames, 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, LargeOrigLists,
    testing::Combine(testing::Values(Encoding::Utf16Le, Encoding::Utf16Be, Encoding::Utf8, Encoding::Windows1251),
        testing::Values(FinalBreak::Yes, FinalBreak::No)),
    [](const testing::TestParamInfo<std::tuple<Encoding, FinalBreak>> &info) {
        return encodingName(std::get<0>(info.param))
            + (std::get<1>(info.param) == FinalBreak::Yes ? "FinalBreak" : "NoFinalBreak");
    });

TEST_F(Faults, MalformedUtf8OrigListReadsAsEmpty)
{
    writeFile(folders.work / "OrigTextur.txt",
        "\xEF\xBB\xBF"
        "act\\a\r\n\xC3");
    writeFile(folders.models / "m.ogf", modelNaming({"act\\a"}));
    EXPECT_EQ(CopyTextures(form, job).missingNames, 1);
}
