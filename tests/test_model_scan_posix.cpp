// Finding model files where only POSIX has the means: special files, links
// and names differing only in case side by side. The rest is in
// test_model_scan.cpp.
#include "support/ModelSearch.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(FindModelFiles, NamesDifferingOnlyInCaseGoInUpperCaseOrderThenByTheExactName)
{
    TempFolder dir;
    for (const char *name : {"b.ogf", "a.ogf", "A.OGF", "\xd1\x8f.ogf", "\xd0\xaf.ogf"})
        writeFile(dir.path(), name, "m");
    EXPECT_EQ(findBelow(dir.path()).models, (Paths{"A.OGF", "a.ogf", "b.ogf", "\xd0\xaf.ogf", "\xd1\x8f.ogf"}));
}

TEST(FindModelFiles, PassesOverSpecialFilesAndEndsLinkCycles)
{
    TempFolder dir;
    const std::filesystem::path root = dir.path();
    writeFile(root / "real.ogf", "m");
    writeFile(root / "x.ogf/inside.ogf", "m");
    ASSERT_EQ(::mkfifo((root / "fifo.ogf").c_str(), 0600), 0);
    std::filesystem::create_symlink(root / "nowhere", root / "dangling.ogf");
    std::filesystem::create_symlink(root / "real.ogf", root / "link.ogf");
    std::filesystem::create_symlink("/dev/null", root / "device.ogf");
    std::filesystem::create_directory_symlink(root, root / "x.ogf/loop");
    const Found found = findBelow(root);
    EXPECT_EQ(found.models, (Paths{"link.ogf", "real.ogf", "x.ogf/inside.ogf"}));
    EXPECT_TRUE(found.problems.empty());
}
