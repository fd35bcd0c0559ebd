// Messy real trees where only POSIX has the means: names in a legacy code
// page's bytes (a Windows name is UTF-16) and folders deeper than the path
// limit, made through folder descriptors. The rest is in test_hostile_trees.cpp.
#include "CopyTextures.h"
#include "ListTextures.h"
#include "support/Faults.h"
#include "support/CopyJobTest.h"
#include "support/DeepFolders.h"
#include "support/ExpectedText.h"
#include "support/ModelBytes.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(copied.missingNames, 0);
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
    EXPECT_EQ(copied.missingNames, 1) << "deep\\t is missing; the deep texture is found";
    // Copying into a target path that long may fail; then it is reported, never passed over.
    EXPECT_EQ(copied.copiedFiles + copied.failedFiles, 1);
    if (copied.failedFiles == 1) {
        ASSERT_EQ(copied.problems.size(), 1u);
        EXPECT_EQ(copied.problems[0].kind, Problem::Kind::FailedCopy);
        std::cout << "note: the deep texture could not be copied: " << describe(copied.problems[0]).substr(0, 200)
                  << "...\n";
    }
}
