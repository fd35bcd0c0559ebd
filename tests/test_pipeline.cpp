// What a mod's build script runs: the copy's dry run against the copy itself,
// the JSON report read back field by field, and the unused textures.
#include "support/CliExpectations.h"
#include "support/CliRun.h"
#include "support/ExpectedText.h"
#include "support/ModelBytes.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace std::string_literals;
using Args = std::vector<std::string>;

// A mod: models naming textures in several letter cases, a sequence with
// frames beside it, a bump map, files no model reaches, a name with a byte
// windows-1251 leaves undefined (0x98), and one texture already copied.
class Pipeline : public testing::Test {
protected:
    // The two models hold six names, five of them distinct: "act\\a" occurs in both, while
    // "ACT\\A" counts as a name of its own. The texts written as file contents matter for their
    // lengths, which the tests below expect as sizes in bytes.
    void SetUp() override
    {
        writeFile(m_root / "models/m1.ogf", modelNaming({"act\\a", "ACT\\A", "fx\\fire", "wpn\\gone", "wpn\\x\x98"}));
        writeFile(m_root / "models/sub/m2.ogf", modelNaming({"act\\a"}));
        writeFile(m_root / "source/act/a.dds", "image a");
        writeFile(m_root / "source/act/A_bump.dds", "bump");
        writeFile(m_root / "source/act/b.dds", "unused");
        // Names one frame with an extension and one without; both must lead to the .dds files
        // beside it. The file takes 4 + 13 + 9 = 26 bytes.
        writeFile(m_root / "source/fx/fire.seq", "15\r\nfire_01.tga\r\nfire_02\r\n");
        writeFile(m_root / "source/fx/fire_01.dds", "frame 1");
        writeFile(m_root / "source/fx/fire_02.dds", "frame 2");
        writeFile(m_root / "source/fx/fire_03.dds", "frame 3, in no sequence");
        // No model names this sequence, and its only frame has no file.
        writeFile(m_root / "source/fx/smoke.seq", "15\r\nsmoke_01\r\n");
        writeFile(m_root / "source/notes.txt", "not a texture");
        writeFile(m_root / "work/OrigTextur.txt", "");
        // The same content as in source, so the copy counts it as present and not as differing.
        writeFile(m_root / "work/textures/fx/fire_01.dds", "frame 1");
    }

    // Folders in the arguments are given relative to the root of the temporary folder.
    CliRun run(Args args) const { return runCli(args, m_root.path()); }

    TempFolder m_root;
};

TEST_F(Pipeline, DryRunTellsWhatTheCopyThenDoes)
{
    const auto before = filesBelow(m_root / "work");
    const CliRun dry = run({"copy", "models", "source", "--bump", "--dry-run", "--workdir", "work"});
    ASSERT_EQ(dry.status, cli::Done) << dry.err;
    EXPECT_EQ(filesBelow(m_root / "work"), before) << "a dry run writes nothing";
    // The bytes to copy add up from the lines above: 4 + 7 + 26 + 7 = 44, leaving out the file
    // already present. The byte 0x98 is printed as the character U+0098, which is C2 98 in UTF-8.
    EXPECT_EQ(dry.out,
        nativePath("copy act/A_bump.dds 4\n"
                   "copy act/a.dds 7\n"
                   "copy fx/fire.seq 26\n"
                   "present fx/fire_01.dds\n"
                   "copy fx/fire_02.dds 7\n")
            + "missing wpn\\gone\n"
              "missing wpn\\x\xC2\x98\n"
              "2 models read, 6 texture names, 5 distinct; 4 files to copy (44 bytes), 1 files already present, "
              "2 distinct names missing, 0 distinct frames missing, 0 files failed\n");

    // The same arguments without --dry-run, on the folder the dry run left untouched, so its
    // counts must come true: 4 files copied, 1 present, 2 names missing.
    const CliRun copy = run({"copy", "models", "source", "--bump", "--workdir", "work"});
    ASSERT_EQ(copy.status, cli::Done) << copy.err;
    EXPECT_EQ(copy.out, cli::copySummary({2, 6, 5, 4, 1, 2, 0}, m_root / "work"));
    const auto copied = filesBelow(m_root / "work/textures");
    for (const char *file : {"act/A_bump.dds", "act/a.dds", "fx/fire.seq", "fx/fire_01.dds", "fx/fire_02.dds"})
        EXPECT_EQ(copied.at(file), readFile(m_root / "source" / file)) << file;
    // Four copied files and the one already there. The count would show a file that should have
    // stayed behind, such as fx/fire_03.dds.
    EXPECT_EQ(copied.size(), 5u);
}

TEST_F(Pipeline, JsonReportHoldsEveryModelNameAndResolution)
{
    const CliRun copy = run({"copy", "models", "source", "--json", "--workdir", "work"});
    ASSERT_EQ(copy.status, cli::Done) << copy.err;
    const nlohmann::json report = nlohmann::json::parse(copy.out);
    EXPECT_EQ(report["format"], 1);
    EXPECT_EQ(report["program"], "kelvarn");
    EXPECT_FALSE(report["version"].get<std::string>().empty());
    EXPECT_EQ(report["command"], "copy");
    EXPECT_EQ(report["codePage"], "windows-1251");
    EXPECT_EQ(report["folders"]["models"], (m_root / "models").string());
    EXPECT_EQ(report["folders"]["textures"], (m_root / "source").string());
    EXPECT_EQ(report["folders"]["work"], (m_root / "work").string());

    ASSERT_EQ(report["models"].size(), 2u);
    EXPECT_EQ(report["models"][0]["path"], "m1.ogf");
    EXPECT_EQ(report["models"][1]["path"], "sub/m2.ogf");
    const nlohmann::json &names = report["models"][0]["textures"];
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[1], nlohmann::json({{"name", "ACT\\A"}}));
    // A name with an undefined byte also gets its raw bytes in hexadecimal, ending in 98 here;
    // names that decode fully, like the one above, have no such field.
    EXPECT_EQ(names[4], nlohmann::json({{"name", "wpn\\x\u0098"}, {"bytes", "77706e5c7898"}}));

    struct Expected {
        const char *name;
        nlohmann::json entry;
    };
    // Each distinct name has an entry, in the order first met. "act\\a" and "ACT\\A" stay separate
    // entries but lead to the same file, as letter case does not matter when looking for it. A
    // sequence lists its frames, each with its own outcome.
    const Expected textures[] = {
        {"act\\a", {{"name", "act\\a"}, {"resolved", "file"}, {"file", "act/a.dds"}}},
        {"ACT\\A", {{"name", "ACT\\A"}, {"resolved", "file"}, {"file", "act/a.dds"}}},
        {"fx\\fire",
            {{"name", "fx\\fire"}, {"resolved", "sequence"}, {"file", "fx/fire.seq"},
                {"frames",
                    {{{"name", "fx\\fire_01"}, {"resolved", "file"}},
                        {{"name", "fx\\fire_02"}, {"resolved", "file"}}}}}},
        {"wpn\\gone", {{"name", "wpn\\gone"}, {"resolved", "missing"}}},
        {"wpn\\x\x98", {{"name", "wpn\\x\u0098"}, {"bytes", "77706e5c7898"}, {"resolved", "missing"}}},
    };
    // Has to hold before the loop, which reads the report at the index of each expected entry.
    ASSERT_EQ(report["textures"].size(), std::size(textures));
    for (std::size_t i = 0; i < std::size(textures); ++i)
        EXPECT_EQ(report["textures"][i], textures[i].entry) << textures[i].name;
    // Two names are missing, yet the list is empty: a missing texture is counted in the summary
    // and is not a problem.
    EXPECT_EQ(report["problems"], nlohmann::json::array());
    // Without --bump the bump map is left out, so 3 files are copied and not 4: act/a.dds,
    // fx/fire.seq and fx/fire_02.dds.
    EXPECT_EQ(report["summary"],
        nlohmann::json({{"models", 2}, {"unreadableModels", 0}, {"textureNames", 6}, {"distinctTextureNames", 5},
            {"filesCopied", 3}, {"filesPresent", 1}, {"namesMissing", 2}, {"framesMissing", 0}, {"filesFailed", 0},
            {"filesDiffering", 0}}));
}

TEST_F(Pipeline, JsonReportOfAListNamesTheModels)
{
    const CliRun list = run({"list", "models", "--json", "--workdir", "work"});
    ASSERT_EQ(list.status, cli::Done) << list.err;
    const nlohmann::json report = nlohmann::json::parse(list.out);
    EXPECT_EQ(report["command"], "list");
    // A list looks for no texture files, so its report has neither this section nor the counts of
    // files in the summary.
    EXPECT_FALSE(report.contains("textures"));
    EXPECT_EQ(report["models"][1], nlohmann::json({{"path", "sub/m2.ogf"}, {"textures", {{{"name", "act\\a"}}}}}));
    EXPECT_EQ(report["summary"],
        nlohmann::json({{"models", 2}, {"unreadableModels", 0}, {"textureNames", 6}, {"distinctTextureNames", 5}}));
}

struct UnusedCase {
    const char *name;
    Args extra;
    std::string out;
};

// The sizes add up to 4 + 6 + 23 + 14 = 47 bytes. With --bump, act/A_bump.dds counts as reached
// through act/a.dds, which leaves 43. notes.txt is in neither list, as it is not a texture.
const UnusedCase kUnusedCases[] = {
    {"WithoutBumpMaps", {},
        "act/A_bump.dds 4\nact/b.dds 6\nfx/fire_03.dds 23\nfx/smoke.seq 14\n4 unused files, 47 bytes\n"},
    {"WithBumpMaps", {"--bump"}, "act/b.dds 6\nfx/fire_03.dds 23\nfx/smoke.seq 14\n3 unused files, 43 bytes\n"},
};

class Unused : public Pipeline, public testing::WithParamInterface<UnusedCase> { };

TEST_P(Unused, ListsWhatNoModelReachesAndWritesNothing)
{
    // Taken of the whole temporary folder, since this command has no work folder to look at.
    const auto before = filesBelow(m_root.path());
    Args args{"unused", "models", "source"};
    args.insert(args.end(), GetParam().extra.begin(), GetParam().extra.end());
    const CliRun unused = run(args);
    ASSERT_EQ(unused.status, cli::Done) << unused.err;
    EXPECT_EQ(unused.out, nativePath(GetParam().out));
    EXPECT_EQ(filesBelow(m_root.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Unused, testing::ValuesIn(kUnusedCases), [](const auto &row) { return std::string(row.param.name); });

struct MisusedRun {
    const char *name;
    Args args;
    const char *messagePart;
};

// Each run breaks one rule of its command, and the message must name the option that does not
// belong or the folder that is lacking.
const MisusedRun kMisusedRuns[] = {
    {"DryRunWithList", {"list", "models", "--dry-run"}, "--dry-run"},
    {"DryRunWithUnused", {"unused", "models", "source", "--dry-run"}, "--dry-run"},
    {"OrigWithList", {"list", "models", "--orig", "x"}, "--orig"},
    {"UnusedWithOneFolder", {"unused", "models"}, "TEXTURES_DIR"},
    {"UnusedWithWorkFolder", {"unused", "models", "source", "--workdir", "work"}, "--workdir"},
};

class MisusedRuns : public Pipeline, public testing::WithParamInterface<MisusedRun> { };

TEST_P(MisusedRuns, AreWrongUsage)
{
    const CliRun misused = run(GetParam().args);
    EXPECT_EQ(misused.status, cli::WrongUsage);
    EXPECT_NE(misused.err.find(GetParam().messagePart), std::string::npos) << misused.err;
    // The first argument has to be the command's name, because the hint expected in the message is
    // the one for that command.
    EXPECT_TRUE(cli::isUsageError(misused.err, cli::commandHint(GetParam().args[0]))) << misused.err;
    EXPECT_EQ(misused.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cli, MisusedRuns, testing::ValuesIn(kMisusedRuns), [](const auto &row) { return std::string(row.param.name); });
