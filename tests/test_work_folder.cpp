// Where a window's jobs work: the program's folder when it can be written,
// otherwise Kelvarn in the documents folder.
#include "WorkFolder.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

TEST(WorkFolder, IsTheProgramFolderWhenItCanBeWritten)
{
    TempFolder root;
    EXPECT_EQ(chooseWorkFolder(root.path(), root / "Documents"), root.path());
    EXPECT_TRUE(std::filesystem::is_empty(root.path())) << "the test of writing leaves nothing";
}

TEST(WorkFolder, IsMadeInTheDocumentsWhenTheProgramFolderCannotBeWritten)
{
    TempFolder root;
    // A program folder that does not exist cannot be written, whoever runs the test.
    EXPECT_EQ(chooseWorkFolder(root / "usr/bin", root / "Documents"), root / "Documents/Kelvarn");
    EXPECT_TRUE(std::filesystem::is_directory(root / "Documents/Kelvarn"));
}

TEST(WorkFolder, IsNoneWhenNeitherCanBeHad)
{
    TempFolder root;
    std::ofstream(root / "file-not-folder") << "a file where the documents folder should be";
    EXPECT_EQ(chooseWorkFolder(root / "usr/bin", root / "file-not-folder"), std::filesystem::path());
}

TEST(WorkFolder, IsNoneWithoutADocumentsFolder)
{
    TempFolder root;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(root.path());
    EXPECT_EQ(chooseWorkFolder(root / "usr/bin", std::filesystem::path()), std::filesystem::path());
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::is_empty(root.path())) << "nothing made in the current folder";
}
