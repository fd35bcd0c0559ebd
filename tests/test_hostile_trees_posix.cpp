// Messy real trees where only POSIX has the means: names in a legacy code
// page's bytes (a Windows name is UTF-16) and folders deeper than the path
// limit, made through folder descriptors. The rest is in test_hostile_trees.cpp.
#include "CopyTextures.h"
#include "ListTextures.h"
#include "UnusedTextures.h"
#include "support/Faults.h"
#include "support/CopyJobTest.h"
#include "support/DeepFolders.h"
#include "support/ExpectedText.h"
#include "support/ModelBytes.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>

using Files = std::map<std::string, std::string>;

// Names in windows-1251 bytes, as unpacking a Windows archive leaves them.
const std::string kModelsFolder1251 = "\xcc\xee\xe4\xe5\xeb\xe8"; // "Модели"
const std::string kSubfolder1251 = "\xcf\xe0\xef\xea\xe0"; // "Папка"
const std::string kModel1251 = "\xec\xee\xe4\xe5\xeb\xfc.ogf"; // "модель.ogf"
const std::string kTextureFolder1251 = "\xe0\xea\xf2"; // "акт"
const std::string kTexture1251 = "\xf2\xe5\xea\xf1\xf2\xf3\xf0\xe0"; // "текстура"

class HostileTreesOnPosix : public CopyJobTest { };

TEST_F(HostileTreesOnPosix, LegacyCodePageNamesAreWalkedListedAndCopied)
{
    job.ModelsDir = folders.root / nameFromBytes(kModelsFolder1251);
    const std::filesystem::path subfolder = job.ModelsDir / nameFromBytes(kSubfolder1251);
    // "АКТ\текстура": the folder in upper case, as Windows data may spell it.
    writeFile(subfolder / nameFromBytes(kModel1251), modelNaming({"\xc0\xca\xd2\\" + kTexture1251, "act\\plain"}));
    writeFile(job.ModelsDir / "plain.ogf", modelNaming({"act\\plain"}));
    writeFile(folders.source / nameFromBytes(kTextureFolder1251) / nameFromBytes(kTexture1251 + ".dds"), "legacy");
    writeFile(folders.source / "act/plain.dds", "plain");

    const JobReport listed = ListTextures(form, job);
    ASSERT_TRUE(listed.complete()) << describe(listed.error);
    EXPECT_EQ(readFile(job.Work.listFile()),
        listBlock("plain.ogf", {"act\\plain"})
            + listBlock(kSubfolder1251 + "/" + kModel1251, {"\xc0\xca\xd2\\" + kTexture1251, "act\\plain"}));

    const JobReport copied = CopyTextures(form, job);
    ASSERT_TRUE(copied.complete()) << describe(copied.error);
    EXPECT_EQ(copyPart(copied).missingNames, 0);
    EXPECT_EQ(filesBelow(folders.target),
        (Files{{kTextureFolder1251 + "/" + kTexture1251 + ".dds", "legacy"}, {"act/plain.dds", "plain"}}));
}

// Deeper than PATH_MAX (4096 bytes) below the models folder and the textures folder.
TEST_F(HostileTreesOnPosix, FoldersDeeperThanThePathLimitAreWalked)
{
    const std::string part(250, 'd');
    const int levels = 20;
    const DeepFolders deepModels(folders.models, part, levels, "m.ogf", modelNaming({"deep\\t"}));
    std::string deepName = deepModels.relativeFolder("\\") + "\\t";
    const DeepFolders deepTexture(folders.source, part, levels, "t.dds", "deep texture");
    writeFile(folders.models / "top.ogf", modelNaming({deepName}));
    ASSERT_GT(deepModels.relativeFolder().size(), 4096u);

    const JobReport listed = ListTextures(form, job);
    ASSERT_TRUE(listed.complete()) << describe(listed.error)
                                   << (listed.problems.empty() ? "" : describe(listed.problems[0]));
    EXPECT_EQ(readFile(job.Work.listFile()),
        listBlock("top.ogf", {deepName}) + listBlock(deepModels.relativeFolder() + "/m.ogf", {"deep\\t"}));

    const JobReport copied = CopyTextures(form, job);
    DeepFolders::removeBelow(folders.target, part, levels, "t.dds");
    ASSERT_TRUE(copied.finished()) << describe(copied.error);
    EXPECT_EQ(copyPart(copied).missingNames, 1) << "deep\\t is missing; the deep texture is found";
    // Copying into a target path that long may fail; then it is reported, never passed over.
    EXPECT_EQ(copyPart(copied).copiedFiles + copyPart(copied).failedFiles, 1);
    if (copyPart(copied).failedFiles == 1) {
        ASSERT_EQ(copied.problems.size(), 1u);
        EXPECT_EQ(copied.problems[0].kind, Problem::Kind::FailedCopy);
        std::cout << "note: the deep texture could not be copied: " << describe(copied.problems[0]).substr(0, 200)
                  << "...\n";
    }
}

// A textures folder unpacked from someone else's archive may hold links to
// any file of the user's. A link is followed only where it leads to a place
// inside the textures folder; any other is passed over and told, by the
// copy, the dry run and the search for unused files alike.
struct TexturesLink {
    const char *name;
    const char *link; // below the textures folder
    const char *leadsTo; // below the test's root: "source/…" is inside the textures folder
    bool followed;
    const char *outside = "private"; // below the test's root: where one not followed leads
};

const TexturesLink kTexturesLinks[] = {
    {"FileLinkOutside", "act/secret.dds", "private/id_rsa", false},
    {"FolderLinkOutside", "act", "private", false},
    {"FileLinkInside", "act/secret.dds", "source/real/secret.dds", true},
    {"FolderLinkInside", "act", "source/real", true},
    {"LinkInsideToALinkOutside", "act/secret.dds", "source/hop.dds", false},
    // Beside the textures folder, under a name that begins as its does.
    {"FolderLinkToALongerName", "act", "source2", false, "source2"},
};

class TexturesFolderLinks : public HostileTreesOnPosix, public testing::WithParamInterface<TexturesLink> { };

TEST_P(TexturesFolderLinks, AreFollowedOnlyInside)
{
    const TexturesLink &row = GetParam();
    writeFile(folders.root / "private/id_rsa", "private key");
    writeFile(folders.root / "private/secret.dds", "private key");
    writeFile(folders.root / "source2/secret.dds", "beside");
    writeFile(folders.source / "real/secret.dds", "shared");
    std::filesystem::create_symlink(folders.root / "private/id_rsa", folders.source / "hop.dds");
    std::filesystem::create_directories((folders.source / row.link).parent_path());
    std::filesystem::create_symlink(folders.root / row.leadsTo, folders.source / row.link);
    writeFile(folders.models / "m.ogf", modelNaming({"act\\secret"}));

    for (const JobKind *kind : {&kDryRunJob, &kCopyJob, &kUnusedJob}) {
        SCOPED_TRACE(kind->name);
        const JobReport report = kind->run(form, folders.job(*kind));
        ASSERT_TRUE(report.finished()) << describe(report.error);
        const auto told = std::find_if(report.problems.begin(), report.problems.end(), [&](const Problem &problem) {
            return problem.kind == Problem::Kind::LinkOutside && problem.path == folders.source / row.link;
        });
        if (row.followed) {
            EXPECT_EQ(told, report.problems.end()) << describe(*told);
            continue;
        }
        ASSERT_NE(told, report.problems.end());
        EXPECT_EQ(told->reason.find(pathText(folders.root / row.outside)), 0u) << told->reason;
        for (const SizedFile &unused : report.part<UnusedPart>().unused)
            EXPECT_EQ(unused.relative.string().find("act"), std::string::npos) << unused.relative;
        if (kind != &kUnusedJob) {
            EXPECT_EQ(copyPart(report).missingNames, 1);
        }
    }
    const Files expected = row.followed ? Files{{"act/secret.dds", "shared"}} : Files{};
    EXPECT_EQ(filesBelow(folders.target), expected);
}

INSTANTIATE_TEST_SUITE_P(HostileTreesOnPosix, TexturesFolderLinks, testing::ValuesIn(kTexturesLinks),
    [](const testing::TestParamInfo<TexturesLink> &row) { return std::string(row.param.name); });

// A link inside the textures folder to a folder beside it: the folder's own
// names resolve through its own path, whether the link comes before it or
// after it, and a link leading back up ends.
struct SiblingLink {
    const char *name;
    const char *link;
    const char *folder; // where the link leads, beside it
};

const SiblingLink kSiblingLinks[] = {
    {"LinkBeforeTheFolder", "a_link", "z_real"},
    {"LinkAfterTheFolder", "z_link", "a_real"},
};

class SiblingFolderLinks : public HostileTreesOnPosix, public testing::WithParamInterface<SiblingLink> { };

TEST_P(SiblingFolderLinks, HideNoFolder)
{
    const SiblingLink &row = GetParam();
    writeFile(folders.source / row.folder / "ak74.dds", "ak");
    std::filesystem::create_directory_symlink(row.folder, folders.source / row.link);
    std::filesystem::create_directory_symlink("..", folders.source / row.folder / "back");
    writeFile(folders.models / "m.ogf", modelNaming({std::string(row.folder) + "\\ak74"}));

    const JobReport report = CopyTextures(form, job);
    ASSERT_TRUE(report.complete()) << describe(report.error);
    EXPECT_TRUE(report.problems.empty()) << describe(report.problems.at(0));
    EXPECT_EQ(copyPart(report).missingNames, 0);
    EXPECT_EQ(filesBelow(folders.target), (Files{{std::string(row.folder) + "/ak74.dds", "ak"}}));
}

INSTANTIATE_TEST_SUITE_P(HostileTreesOnPosix, SiblingFolderLinks, testing::ValuesIn(kSiblingLinks),
    [](const testing::TestParamInfo<SiblingLink> &row) { return std::string(row.param.name); });

// What stands in textures/ on a copy's way: nothing is written through a
// link there, and what blocks a copy is named, on the target's side; the dry
// run foresees the same. A link at a file's own place counts as present.
struct TargetObstacle {
    const char *name;
    std::function<void(const std::filesystem::path &target, const std::filesystem::path &outside)> make;
    Problem::Kind problem; // or UnreadableModel for none
    const char *blocked; // the target the problem names, below the target folder
    int present;
};

const TargetObstacle kTargetObstacles[] = {
    {"FolderIsALinkOutside",
        [](const std::filesystem::path &target, const std::filesystem::path &outside) {
            std::filesystem::create_directory_symlink(outside, target / "act");
        },
        Problem::Kind::BlockedTarget, "act/a.dds", 0},
    {"FolderIsAFile",
        [](const std::filesystem::path &target, const std::filesystem::path &) { writeFile(target / "act", "file"); },
        Problem::Kind::BlockedTarget, "act/a.dds", 0},
    {"FileIsALinkOutside",
        [](const std::filesystem::path &target, const std::filesystem::path &outside) {
            std::filesystem::create_directories(target / "act");
            writeFile(outside / "a.dds", "the user's own");
            std::filesystem::create_symlink(outside / "a.dds", target / "act/a.dds");
        },
        Problem::Kind::UnreadableModel, "", 1},
    {"FileIsADanglingLink",
        [](const std::filesystem::path &target, const std::filesystem::path &outside) {
            std::filesystem::create_directories(target / "act");
            std::filesystem::create_symlink(outside / "none.dds", target / "act/a.dds");
        },
        Problem::Kind::UnreadableModel, "", 1},
};

class TargetObstacles : public HostileTreesOnPosix, public testing::WithParamInterface<TargetObstacle> { };

TEST_P(TargetObstacles, AreNamedAndNeverWrittenThrough)
{
    const TargetObstacle &row = GetParam();
    const std::filesystem::path outside = folders.root / "outside";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(folders.target);
    row.make(folders.target, outside);
    writeFile(folders.source / "act/a.dds", "new");
    writeFile(folders.models / "m.ogf", modelNaming({"act\\a"}));
    const Files before = filesBelow(folders.root / "outside");

    for (const JobKind *kind : {&kDryRunJob, &kCopyJob}) {
        for (const DifferingTargets differing : {DifferingTargets::Keep, DifferingTargets::Replace}) {
            SCOPED_TRACE(std::string(kind->name) + (differing == DifferingTargets::Keep ? "" : " --update"));
            clltr copyJob = folders.job(*kind);
            copyJob.Differing = differing;
            const JobReport report = kind->run(form, copyJob);
            ASSERT_TRUE(report.finished()) << describe(report.error);
            EXPECT_EQ(copyPart(report).presentFiles, row.present);
            EXPECT_EQ(copyPart(report).copiedFiles, 0);
            if (row.problem == Problem::Kind::UnreadableModel) {
                EXPECT_TRUE(report.problems.empty()) << describe(report.problems.at(0));
                continue;
            }
            EXPECT_EQ(copyPart(report).failedFiles, 1);
            ASSERT_EQ(report.problems.size(), 1u);
            EXPECT_EQ(report.problems[0].kind, row.problem);
            EXPECT_EQ(report.problems[0].path, folders.target / row.blocked) << describe(report.problems[0]);
        }
    }
    EXPECT_EQ(filesBelow(outside), before);
}

INSTANTIATE_TEST_SUITE_P(HostileTreesOnPosix, TargetObstacles, testing::ValuesIn(kTargetObstacles),
    [](const testing::TestParamInfo<TargetObstacle> &row) { return std::string(row.param.name); });
