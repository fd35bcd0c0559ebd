// Hostile inputs the jobs have long survived: special files, odd models, files
// changing under a running job, a killed run, names reaching outside, large
// lists in every encoding. What needs POSIX (FIFOs, links to devices, trees
// deeper than a path may be, a file size limit) is in test_faults_posix.cpp.
#include "CopyTextures.h"
#include "ListTextures.h"
#include "support/Faults.h"
#include "platform/Unicode.h"
#include "support/CliExpectations.h"
#include "support/CliRun.h"
#include "support/ExpectedText.h"
#include "support/FaultsTest.h"
#include "support/JobFolders.h"
#include "support/ModelBytes.h"
#include "support/RecordingForm.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <thread>

using namespace std::string_literals;
using Files = std::map<std::string, std::string>;

// Runs the listing and copying jobs on awkward inputs and checks both the report and the files
// left on disk. Each test lays out models, and where needed source textures and an OrigTextur.txt,
// below the fixture's folders, then calls a job directly or starts the program in the work folder.
// Changes under a running job are made from the form's position callback, or by killing a child
// process. Cases that differ in their data alone are tables feeding one parameterized test;
// SpecialFiles is also instantiated with other rows in test_faults_posix.cpp.
const SpecialFile kSpecialFiles[] = {
    {"Folder", [](const std::filesystem::path &path) { std::filesystem::create_directories(path); }},
};

TEST_P(SpecialFiles, AreSkippedOrNotFound)
{
    writeFile(folders.models / "real.ogf", modelNaming({"t", "s"}));
    for (const std::filesystem::path &path :
        {folders.models / "x.ogf", folders.source / "t.dds", folders.source / "s.seq"})
        GetParam().make(path);
    const JobReport result = CopyTextures(form, job);
    ASSERT_TRUE(result.complete()) << describe(result.error);
    // Just real.ogf counts: the folder named x.ogf is not taken for a model. The folders t.dds and
    // s.seq do not satisfy the names t and s either, hence two missing names, and with nothing to
    // copy the target folder is not even made.
    EXPECT_EQ(result.modelCount, 1);
    EXPECT_EQ(copyPart(result).missingNames, 2);
    EXPECT_FALSE(std::filesystem::exists(folders.target));
}

INSTANTIATE_TEST_SUITE_P(Faults, SpecialFiles, testing::ValuesIn(kSpecialFiles),
    [](const testing::TestParamInfo<SpecialFile> &row) { return std::string(row.param.name); });

struct OddModel {
    const char *name;
    std::string bytes;
    std::vector<std::string> listed;
};

// A name is listed when it stands between a zero byte and "\0models". The s suffix keeps the zero
// bytes inside a literal; without it the string would end at the first one. In "models\0a\0models"
// the leading word has no name before it and adds nothing, while the last one counts without a
// closing zero.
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
    // A model with no names still gets its block, so an empty expected list is compared too, not
    // skipped.
    EXPECT_EQ(readFile(job.Work.listFile()), listBlock("m.ogf", GetParam().listed));
}

INSTANTIATE_TEST_SUITE_P(Faults, OddModels, testing::ValuesIn(kOddModels),
    [](const testing::TestParamInfo<OddModel> &row) { return std::string(row.param.name); });

TEST_F(Faults, TextureVanishingBeforeItsCopyIsAFailedCopy)
{
    manyModels(folders.models, "a");
    writeFile(folders.source / "a.dds", "a");
    writeFile(folders.source / "b.dds", "b");
    // The callback runs inside the job, so a.dds exists when the job starts and is gone by the
    // time its copy is due. That is why it must count as a failed copy and not as a missing name.
    form.onPosition = [&](int position) {
        if (position == 1)
            std::filesystem::remove(folders.source / "a.dds");
    };
    const JobReport result = CopyTextures(form, job);
    ASSERT_TRUE(result.finished()) << describe(result.error);
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].kind, Problem::Kind::FailedCopy);
    EXPECT_EQ(result.problems[0].path, folders.source / "a.dds");
    EXPECT_EQ(copyPart(result).failedFiles, 1);
    EXPECT_EQ(copyPart(result).missingNames, 0);
    EXPECT_EQ(filesBelow(folders.target), (Files{{"b.dds", "b"}}));
}

TEST_F(Faults, KilledCopyIsFinishedByTheNextRun)
{
    std::vector<std::string> names;
    for (int i = 0; i < 400; ++i) {
        names.push_back("t" + std::to_string(i));
        // 400 files of 512 KiB make 200 MiB, enough work to be caught part way. The fill letter
        // changes from file to file, so neighbours cannot be mistaken for each other.
        writeFile(folders.source / ("t" + std::to_string(i) + ".dds"), std::string(512 * 1024, char('a' + i % 26)));
    }
    writeFile(folders.models / "m.ogf", modelNaming(names));
    const std::vector<std::string> copy{"copy", "../models", "../source"};
    {
        CliProcess first(copy, folders.work, {});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Waits until more than four files have appeared, so the kill lands in the middle of the
        // copying; the deadline keeps a stuck run from hanging the test.
        while (first.running() && filesBelow(folders.target).size() <= 4 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        first.kill();
    }
    // On a fast machine the first run may win the race. This is noted and not failed, as the
    // checks below hold either way.
    if (filesBelow(folders.target).size() >= 400)
        std::cout << "note: the first run ended before it was killed\n";
    EXPECT_EQ(runCli(copy, folders.work).status, cli::Done);
    // Compares names and contents, so a file cut short by the kill or a leftover temporary fails
    // here as well.
    EXPECT_EQ(filesBelow(folders.target), filesBelow(folders.source));
}

TEST_F(Faults, NamesNeverReachOutsideTheFolders)
{
    const std::string root = folders.root.path().string();
    writeFile(folders.root / "secret.dds", "secret");
    // The same escapes are tried as frames of a sequence: up from its own folder, up through fx,
    // and by absolute path.
    writeFile(
        folders.source / "fx/fire.seq", "1\r\n..\\..\\secret.tga\r\nfx\\..\\..\\secret\r\n" + root + "/secret\r\n");
    writeFile(folders.models / "m.ogf",
        modelNaming({"..\\secret", "fx\\..\\..\\secret", root + "/secret", "C:\\secret", "\\\\server\\share\\secret",
            "fx\\fire"}));
    const Files before = filesBelow(folders.root.path());
    const JobReport result = CopyTextures(form, job);
    ASSERT_TRUE(result.finished()) << describe(result.error);
    // Five is the number of the model's names besides fx\fire, the one that resolves.
    EXPECT_EQ(copyPart(result).missingNames, 5);
    Files after = filesBelow(folders.root.path());
    // Operator [] gives an empty string if the copy is absent, which then fails the comparison.
    // The job's two own outputs are erased next, so whatever else was added, changed or removed
    // below the root shows up as a difference.
    EXPECT_EQ(after["work/textures/fx/fire.seq"], before.at("source/fx/fire.seq"));
    after.erase("work/textures/fx/fire.seq");
    after.erase("work/No_Textur.txt");
    EXPECT_EQ(after, before);
}

enum class Encoding { Utf16Le, Utf16Be, Utf8, Windows1251 };
enum class FinalBreak { Yes, No };

// The Unicode encodings start with a byte order mark; windows-1251 has none to tell it by. Both
// UTF-16 cases leave the switch and share the loop below.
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
        // Braces build a string of two characters; parentheses would mean a count and a fill
        // character. U+0442 becomes 04 42 in big endian and 42 04 in little endian.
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
        // Breaks go between lines, so the text ends right after entry 199999 unless a final one is
        // added below.
        if (i > 0)
            text += u"\r\n";
        const std::string number = std::to_string(i);
        text
            += u"act\\\u0442\u0435\u043a\u0441\u0442\u0443\u0440\u0430_" + std::u16string(number.begin(), number.end());
    }
    if (finalBreak == FinalBreak::Yes)
        text += u"\r\n";
    writeFile(folders.work / "OrigTextur.txt", encodeText(text, encoding));
    // The same word as in the list, here in windows-1251 bytes, with the number of the last line:
    // a reader that drops or garbles the end of the list misses it.
    writeFile(folders.models / "m.ogf", modelNaming({"act\\\xf2\xe5\xea\xf1\xf2\xf3\xf0\xe0_199999", "act\\gone"}));
    const JobReport result = CopyTextures(form, job);
    ASSERT_TRUE(result.finished()) << describe(result.error);
    // No source textures exist, so a name escapes being missing through the list alone; act\gone
    // is the one not in it.
    EXPECT_EQ(copyPart(result).missingNames, 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, LargeOrigLists,
    testing::Combine(testing::Values(Encoding::Utf16Le, Encoding::Utf16Be, Encoding::Utf8, Encoding::Windows1251),
        testing::Values(FinalBreak::Yes, FinalBreak::No)),
    [](const testing::TestParamInfo<std::tuple<Encoding, FinalBreak>> &row) {
        return encodingName(std::get<0>(row.param))
            + (std::get<1>(row.param) == FinalBreak::Yes ? "FinalBreak" : "NoFinalBreak");
    });

TEST_F(Faults, MalformedUtf8OrigListStopsTheJobAtItsLastLine)
{
    writeFile(folders.work / "OrigTextur.txt",
        "\xEF\xBB\xBF"
        "act\\a\r\n\xC3");
    writeFile(folders.models / "m.ogf", modelNaming({"act\\a"}));
    const JobReport report = CopyTextures(form, job);
    EXPECT_EQ(faultName(report.error), "NotUtf8");
    EXPECT_EQ(std::get<jobfault::NotUtf8>(report.error.fault()).line, 2u);
}
