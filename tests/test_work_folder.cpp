// Where a window's jobs work: the folder the user gave; otherwise on Windows
// the program's folder when it can be written, and on Linux (and where the
// program's folder cannot be written) Kelvarn in the documents folder.
#include "WorkFolder.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

enum class Given { None, Folder };
// A program folder that does not exist cannot be written, whoever runs the test
// (root too); a writable one exists.
enum class ProgramFolder { Writable, Unwritable };
enum class Documents { ToBeMade, AFile, Unknown };

struct WorkFolderCase {
    const char *name;
    WorkFolderHome home;
    Given given;
    ProgramFolder program;
    Documents documents;
    const char *chosen; // below the test's folder; empty for none
    std::set<std::string> treeAfter; // what is below the test's folder afterwards
};

const WorkFolderCase kCases[] = {
    {"installed", WorkFolderHome::Documents, Given::None, ProgramFolder::Unwritable, Documents::ToBeMade,
        "Documents/Kelvarn", {"Documents", "Documents/Kelvarn"}},
    // Root can write in /usr/bin, and still gets the documents folder.
    {"root", WorkFolderHome::Documents, Given::None, ProgramFolder::Writable, Documents::ToBeMade, "Documents/Kelvarn",
        {"program", "Documents", "Documents/Kelvarn"}},
    {"workdir", WorkFolderHome::Documents, Given::Folder, ProgramFolder::Unwritable, Documents::ToBeMade, "given", {}},
    {"documents_unusable", WorkFolderHome::Documents, Given::None, ProgramFolder::Writable, Documents::AFile,
        "Documents/Kelvarn", {"program", "Documents"}},
    {"documents_unknown", WorkFolderHome::Documents, Given::None, ProgramFolder::Writable, Documents::Unknown, "",
        {"program"}},
    {"portable", WorkFolderHome::ProgramFolder, Given::None, ProgramFolder::Writable, Documents::ToBeMade, "program",
        {"program"}},
    {"unwritable", WorkFolderHome::ProgramFolder, Given::None, ProgramFolder::Unwritable, Documents::ToBeMade,
        "Documents/Kelvarn", {"Documents", "Documents/Kelvarn"}},
    {"workdir_portable", WorkFolderHome::ProgramFolder, Given::Folder, ProgramFolder::Writable, Documents::ToBeMade,
        "given", {"program"}},
    {"neither_writable", WorkFolderHome::ProgramFolder, Given::None, ProgramFolder::Unwritable, Documents::AFile,
        "usr/bin", {"Documents"}},
    {"unwritable_documents_unknown", WorkFolderHome::ProgramFolder, Given::None, ProgramFolder::Unwritable,
        Documents::Unknown, "usr/bin", {}},
};

class WorkFolderRule : public testing::TestWithParam<WorkFolderCase> { };

WorkFolderPlaces placesIn(const TempFolder &root, const WorkFolderCase &row)
{
    WorkFolderPlaces places;
    if (row.given == Given::Folder)
        places.given = root / "given";
    places.program = root / "usr/bin";
    if (row.program == ProgramFolder::Writable) {
        places.program = root / "program";
        std::filesystem::create_directory(places.program);
    }
    if (row.documents == Documents::AFile)
        std::ofstream(root / "Documents") << "a file where the documents folder should be";
    if (row.documents != Documents::Unknown)
        places.documents = root / "Documents";
    return places;
}

std::set<std::string> treeBelow(const std::filesystem::path &folder)
{
    std::set<std::string> tree;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder))
        tree.insert(entry.path().lexically_relative(folder).generic_string());
    return tree;
}

} // namespace

TEST_P(WorkFolderRule, ChoosesTheFolderAndMakesOnlyIt)
{
    const WorkFolderCase &row = GetParam();
    TempFolder root;
    const WorkFolderPlaces places = placesIn(root, row);
    // Anything made relative to where the program was started would show here.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(root.path());
    const std::filesystem::path chosen = chooseWorkFolder(row.home, places);
    std::filesystem::current_path(before);

    EXPECT_EQ(chosen, *row.chosen ? root / row.chosen : std::filesystem::path());
    EXPECT_EQ(treeBelow(root.path()), row.treeAfter) << "the test of writing leaves nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkFolderRule, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<WorkFolderCase> &row) { return std::string(row.param.name); });

TEST(WorkFolder, AnOwnFolderAlreadyThereIsKeptAsItIs)
{
    TempFolder root;
    std::filesystem::create_directories(root / "Documents/Kelvarn");
    std::ofstream(root / "Documents/Kelvarn/OrigTextur.txt") << "wpn\\wpn_ak74\r\n";
    EXPECT_EQ(
        chooseWorkFolder(WorkFolderHome::Documents, {.program = root / "usr/bin", .documents = root / "Documents"}),
        root / "Documents/Kelvarn");
    EXPECT_EQ(treeBelow(root.path()),
        (std::set<std::string>{"Documents", "Documents/Kelvarn", "Documents/Kelvarn/OrigTextur.txt"}));
}
