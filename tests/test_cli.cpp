// kelvarn-cli as a user runs it: arguments, exit statuses, messages, the
// summary line, and the files it writes. On every platform; what needs POSIX
// (FIFOs, another user, permissions taken away) is in test_cli_posix.cpp.
#include "support/CliExpectations.h"
#include "support/CliRun.h"
#include "support/DescriptorBytes.h"
#include "support/ExpectedText.h"
#include "support/JobFolders.h"
#include "support/ModelBytes.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"
#include "support/WholeCopies.h"

#include "platform/WorkFolderLock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <sstream>

using Args = std::vector<std::string>;

// A models folder shared by the runs that only read it.
class Cli : public testing::Test {
protected:
    // GoogleTest calls this once before the first test of a suite, and again for RefusedRuns,
    // which inherits it but is a suite of its own. Each suite so gets a fresh folder.
    static void SetUpTestSuite()
    {
        // On the heap, so that the folder lives from this call to TearDownTestSuite and not to the
        // end of the program.
        s_dir = new TempFolder;
        writeFile(*s_dir / "models/a.ogf", modelNaming({"act\\a", "act\\b"}));
        // With a.ogf above, this makes the counts the summaries below expect: 2 models, 3 names, 3
        // distinct.
        writeFile(*s_dir / "models/sub/b.ogf", modelNaming({"fx\\c"}));
        writeFile(*s_dir / "a-file", "");
        // Gives rows such as EmptyTexturesFolder a work folder that has its list, so that a
        // missing OrigTextur.txt is not what ends them.
        writeFile(*s_dir / "origwork/OrigTextur.txt", "");
    }
    static void TearDownTestSuite() { delete s_dir; }

    // For runs that start in a work folder of their own, where the relative name "models" would
    // lead elsewhere. Such runs must not write below it, as later tests read the same files.
    static std::filesystem::path models() { return *s_dir / "models"; }
    // Set while a suite runs; TearDownTestSuite deletes the folder but leaves the pointer as it
    // was, so it must not be used between suites.
    static TempFolder *s_dir;
};

TempFolder *Cli::s_dir = nullptr;

// One command line that must fail, with what it must say. The run starts in the shared folder, so
// relative names in args are looked up there.
struct RefusedRun {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    Args args;
    int status;
    // When empty, the test still asks for some message, whatever its words.
    std::vector<std::string> messageParts; // each on standard error
    // When empty, the form of a usage error is not checked. The rows on code pages end with
    // WrongUsage too but leave it out.
    std::string hint = {}; // for a usage error, the line after its one line of what was wrong
};

// A new row needs no other change: it becomes a test of its own. "models" often stands for the
// textures folder as well, since any existing folder will do where the run is refused for another
// reason.
const RefusedRun kRefusedRuns[] = {
    {"NoCommand", {}, cli::WrongUsage, {}, cli::programHint()},
    {"UnknownCommand", {"show", "models"}, cli::WrongUsage, {"show"}, cli::programHint()},
    {"MistypedCommand", {"cpy", "models", "models"}, cli::WrongUsage, {"cpy", "; did you mean copy?"},
        cli::programHint()},
    {"CommandInCapitals", {"LIST", "models"}, cli::WrongUsage, {"; did you mean list?"}, cli::programHint()},
    {"MistypedOption", {"copy", "models", "models", "--bmp"}, cli::WrongUsage, {"--bmp", "; did you mean --bump?"},
        cli::commandHint("copy")},
    {"OptionWithLettersSwapped", {"list", "models", "--jsno"}, cli::WrongUsage, {"; did you mean --json?"},
        cli::commandHint("list")},
    // The slip, not the folder it leaves missing, is told.
    {"MistypedOptionTakingAFolder", {"copy", "models", "--dryrun"}, cli::WrongUsage, {"; did you mean --dry-run?"},
        cli::commandHint("copy")},
    {"MistypedProgramOption", {"--versoin"}, cli::WrongUsage, {"; did you mean --version?"}, cli::programHint()},
    {"ListWithoutFolder", {"list"}, cli::WrongUsage, {"MODELS_DIR"}, cli::commandHint("list")},
    {"ListWithTwoFolders", {"list", "models", "x"}, cli::WrongUsage, {" x"}, cli::commandHint("list")},
    {"CopyWithOneFolder", {"copy", "models"}, cli::WrongUsage, {"TEXTURES_DIR"}, cli::commandHint("copy")},
    {"UnknownOption", {"list", "models", "--fast"}, cli::WrongUsage, {"--fast"}, cli::commandHint("list")},
    {"BumpWithList", {"list", "models", "--bump"}, cli::WrongUsage, {"--bump"}, cli::commandHint("list")},
    {"DescriptorsWithList", {"list", "models", "--descriptors"}, cli::WrongUsage, {"--descriptors"},
        cli::commandHint("list")},
    {"OptionBeforeTheCommand", {"--json", "list", "models"}, cli::WrongUsage, {"--json"}, cli::programHint()},
    {"VersionAfterACommand", {"list", "models", "--version"}, cli::WrongUsage, {"--version"}, cli::commandHint("list")},
    {"HelpOfAnUnknownCommand", {"help", "show"}, cli::WrongUsage, {"show"}, cli::commandHint("help")},
    {"UnknownCodePage", {"list", "models", "--codepage", "klingon"}, cli::WrongUsage,
        {"klingon", cli::kAcceptedCodePageExample}},
    {"Utf8IsNoEightBitCodePage", {"list", "models", "--codepage", "utf-8"}, cli::WrongUsage,
        {"utf-8", cli::kAcceptedCodePageExample}},
    {"ShiftJisIsNoEightBitCodePage", {"copy", "models", "models", "--codepage", "shift_jis", "--workdir", "origwork"},
        cli::WrongUsage, {"shift_jis", cli::kAcceptedCodePageExample}},
    {"MissingModelsFolder", {"list", "nowhere"}, cli::Failed, {"nowhere", cli::kDoesNotExist}},
    {"ModelsFolderIsAFile", {"list", "a-file"}, cli::Failed, {"a-file", cli::kNotAFolder}},
    {"MissingWorkFolder", {"list", "models", "--workdir", "nowhere"}, cli::Failed, {"nowhere"}},
    {"CopyWithoutOrigList", {"copy", "models", "models"}, cli::Failed, {cli::kOrigListName}},
    {"EmptyModelsFolder", {"list", ""}, cli::Failed, {}},
    {"EmptyModelsFolderForCopy", {"copy", "", "models", "--workdir", "origwork"}, cli::Failed, {}},
    {"EmptyTexturesFolder", {"copy", "models", "", "--workdir", "origwork"}, cli::Failed, {}},
    {"EmptyWorkFolder", {"list", "models", "--workdir", ""}, cli::Failed, {}},
    {"OriginalsWithoutFolder", {"originals"}, cli::WrongUsage, {"TEXTURES_DIR"}, cli::commandHint("originals")},
    {"OriginalsOfAMissingFolder", {"originals", "nowhere"}, cli::Failed, {"nowhere", cli::kDoesNotExist}},
    {"OriginalsOfAFile", {"originals", "a-file"}, cli::Failed, {"a-file", cli::kNotAFolder}},
    {"OriginalsUnknownCodePage", {"originals", "models", "--codepage", "utf-8"}, cli::WrongUsage,
        {"utf-8", cli::kAcceptedCodePageExample}},
    {"OriginalsWithJson", {"originals", "models", "--json"}, cli::WrongUsage, {"--json"},
        cli::commandHint("originals")},
    {"OriginalsToAnEmptyName", {"originals", "models", "--output", ""}, cli::WrongUsage,
        {"--output", "an empty file name"}, cli::commandHint("originals")},
    {"OriginalsKeepTheListThere", {"originals", "models", "--workdir", "origwork"}, cli::Failed,
        {"OrigTextur.txt is there already and was kept as it is; --replace replaces it"}},
};

// Cli is already a testing::Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class RefusedRuns : public Cli, public testing::WithParamInterface<RefusedRun> { };

TEST_P(RefusedRuns, EndWithTheirStatusAndWriteNothing)
{
    // Holds the bytes of each file and not just its name, so a file rewritten in place is noticed
    // as well as one added or removed.
    const auto before = filesBelow(s_dir->path());
    const CliRun run = runCli(GetParam().args, s_dir->path());
    // The message is added to the failure text because a wrong status alone does not tell which
    // check refused the run.
    EXPECT_EQ(run.status, GetParam().status) << run.err;
    EXPECT_FALSE(run.err.empty());
    for (const std::string &part : GetParam().messageParts)
        EXPECT_TRUE(contains(run.err, part)) << "no \"" << part << "\" in: " << run.err;
    if (!GetParam().hint.empty()) {
        EXPECT_TRUE(cli::isUsageError(run.err, GetParam().hint)) << run.err;
    }
    // Guards the other rows too: they run in this same folder, and a file left by one could change
    // how the next one ends.
    EXPECT_EQ(filesBelow(s_dir->path()), before);
}

// Names each test after its row, as in
// Cli/RefusedRuns.EndWithTheirStatusAndWriteNothing/NoCommand, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Cli, RefusedRuns, testing::ValuesIn(kRefusedRuns),
    [](const testing::TestParamInfo<RefusedRun> &row) { return std::string(row.param.name); });

// A word far from every command and option is not taken for a slip.
TEST_F(Cli, SuggestsNothingForAWordLikeNoName)
{
    // The three ways a stray word can come in: as the command, as an option, and as one argument
    // too many.
    for (const Args &args : {Args{"show", "models"}, Args{"list", "models", "--fast"}, Args{"copy", "x", "y", "z"}}) {
        const CliRun run = runCli(args, s_dir->path());
        EXPECT_EQ(run.status, cli::WrongUsage) << run.err;
        EXPECT_FALSE(contains(run.err, "did you mean")) << run.err;
    }
}

// What a command's --help shows: its usage line, then its own options only,
// each value named for what it is (DIR, FILE, NAME; never CLI11's TEXT).
struct CommandHelp {
    // Serves as the argument of the run and as the name of the test, so it must be a valid test
    // name as well.
    const char *command;
    std::string usage; // after "kelvarn-cli "
    std::vector<std::string> options; // as listed after the help's own
};

// The order counts twice: ProgramHelpHasAUsageLinePerCommand joins the usage lines in the order of
// the rows, and each row's options are compared with the help in the order given.
const CommandHelp kCommandHelps[] = {
    {"list", "list MODELS_DIR [--workdir DIR] [--codepage NAME] [--json]",
        {"--workdir DIR", "--codepage NAME", "--json"}},
    {"copy",
        "copy MODELS_DIR TEXTURES_DIR [--bump] [--descriptors] [--dry-run] [--update] [--orig FILE] [--workdir DIR] "
        "[--codepage NAME] [--json]",
        {"--bump", "--descriptors", "--dry-run", "--update", "--orig FILE", "--workdir DIR", "--codepage NAME",
            "--json"}},
    {"unused", "unused MODELS_DIR TEXTURES_DIR [--bump] [--descriptors] [--codepage NAME] [--json]",
        {"--bump", "--descriptors", "--codepage NAME", "--json"}},
    {"originals", "originals TEXTURES_DIR [--replace] [--output FILE] [--workdir DIR] [--codepage NAME]",
        {"--replace", "--output FILE", "--workdir DIR", "--codepage NAME"}},
};

// The options a help lists: its lines that start with "  -", up to their description.
std::vector<std::string> listedOptions(const std::string &help)
{
    std::vector<std::string> options;
    std::istringstream lines(help);
    // The search for the two spaces before the description starts at 2, past the indentation. In "
    // --orig FILE  Some text" it finds 13, and substr(2, 11) gives "--orig FILE"; the single space
    // inside is kept. Without a description find returns npos, and substr takes the rest of the
    // line.
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("  -"))
            options.push_back(line.substr(2, line.find("  ", 2) - 2));
    return options;
}

// Needs no models: help is asked for in an empty folder, so it must not depend on any file being
// there.
class CommandHelps : public testing::TestWithParam<CommandHelp> { };

TEST_P(CommandHelps, ShowTheCommandsOwnOptions)
{
    TempFolder work;
    const CliRun run = runCli({GetParam().command, "--help"}, work.path());
    EXPECT_EQ(run.status, cli::Done);
    EXPECT_EQ(run.err, "");
    // The line breaks on both sides make the usage match as a whole line; an option added at its
    // end would fail here.
    EXPECT_TRUE(contains(run.out, "\nUsage: kelvarn-cli " + GetParam().usage + "\n")) << run.out;
    // The help option comes first for each command, so it is put in here and not repeated in the
    // rows.
    std::vector<std::string> expected{"-h,--help"};
    expected.insert(expected.end(), GetParam().options.begin(), GetParam().options.end());
    // Comparing whole vectors finds an option too many, one missing and one out of place.
    EXPECT_EQ(listedOptions(run.out), expected);
    // The word boundaries matter: TEXTURES_DIR in the usage of copy begins with TEXT and must not
    // count as a match.
    EXPECT_FALSE(std::regex_search(run.out, std::regex("\\bTEXT\\b"))) << run.out;
}

TEST_P(CommandHelps, AreWhatTheHelpCommandShows)
{
    TempFolder work;
    const CliRun help = runCli({"help", GetParam().command}, work.path());
    EXPECT_EQ(help.status, cli::Done);
    // The --help output has its own test above; here the two forms need only agree, byte for byte.
    EXPECT_EQ(help.out, runCli({GetParam().command, "--help"}, work.path()).out);
}

INSTANTIATE_TEST_SUITE_P(Cli, CommandHelps, testing::ValuesIn(kCommandHelps),
    [](const testing::TestParamInfo<CommandHelp> &row) { return std::string(row.param.command); });

// The program's help has a usage line for each command, as the manual page's
// synopsis has them; "help" alone shows it too.
TEST(CliHelp, ProgramHelpHasAUsageLinePerCommand)
{
    TempFolder work;
    const CliRun run = runCli({"--help"}, work.path());
    EXPECT_EQ(run.status, cli::Done);
    EXPECT_EQ(run.err, "");
    // Grows into one block that must appear unbroken: "Usage:" before the first command and "
    // or:" before each later one.
    std::string usage = "\nUsage:";
    for (const CommandHelp &command : kCommandHelps)
        usage += " kelvarn-cli " + command.usage + "\n  or: ";
    // Each row has ended with "  or:", so the help command closes the block without adding
    // another.
    usage += " kelvarn-cli help [COMMAND]\n";
    EXPECT_TRUE(contains(run.out, usage)) << run.out;
    // The program's own options are these two; an option of a command that showed up here would
    // fail the comparison.
    EXPECT_EQ(listedOptions(run.out), (std::vector<std::string>{"-h,--help", "--version"}));
    EXPECT_EQ(runCli({"help"}, work.path()).out, run.out);
}

TEST_F(Cli, ListWritesTheFileAndSumsUp)
{
    TempFolder work;
    // The run starts in the shared folder but is given another work folder, so the list must
    // follow --workdir and not the current folder.
    const CliRun run = runCli({"list", models().string(), "--workdir", work.path().string()}, s_dir->path());
    EXPECT_EQ(run.status, cli::Done);
    EXPECT_EQ(run.err, "");
    // a.ogf names two textures and sub/b.ogf one, none of them twice: 2 models, 3 names, 3
    // distinct.
    EXPECT_EQ(run.out, cli::listSummary(2, 3, 3, work / "Spisok_Textur.txt"));
    // The order of the blocks is checked too: the model at the top comes before the one in the
    // subfolder.
    EXPECT_EQ(readFile(work / "Spisok_Textur.txt"),
        listBlock("a.ogf", {"act\\a", "act\\b"}) + listBlock("sub/b.ogf", {"fx\\c"}));
}

// The lock a job holds on its work folder keeps out the jobs of other processes.
TEST_F(Cli, AJobInAnotherProcessKeepsTheWorkFolder)
{
    TempFolder work;
    const Args list{"list", models().string(), "--workdir", work.path().string()};
    // Empty until take fills it; the lock is held for as long as the object inside lives.
    std::optional<WorkFolderLock> held;
    SystemError error;
    // An ASSERT, because without the lock in hand the refusal expected next would prove nothing.
    ASSERT_EQ(WorkFolderLock::take(work.path(), held, error), LockOutcome::Taken) << error.reason;
    const CliRun refused = runCli(list, s_dir->path());
    EXPECT_EQ(refused.status, cli::Failed);
    EXPECT_TRUE(contains(refused.err, cli::kWorkFolderBusy)) << refused.err;
    // The refused job must stop before it writes its list, not just report the lock afterwards.
    EXPECT_FALSE(std::filesystem::exists(work / "Spisok_Textur.txt"));
    // Destroys the lock object and so gives the folder free. The same arguments then succeed,
    // which shows that the lock was the one thing in the way.
    held.reset();
    EXPECT_EQ(runCli(list, s_dir->path()).status, cli::Done);
}

// Without --workdir the files go to the current folder, named by its own path.
TEST_F(Cli, ListInTheCurrentFolder)
{
    TempFolder work;
    const CliRun run = runCli({"list", models().string()}, work.path());
    EXPECT_EQ(run.status, cli::Done) << run.err;
    // The summary is expected with the full path of the list, though no folder was given on the
    // command line.
    EXPECT_EQ(run.out, cli::listSummary(2, 3, 3, work / "Spisok_Textur.txt"));
    EXPECT_EQ(readFile(work / "Spisok_Textur.txt"),
        listBlock("a.ogf", {"act\\a", "act\\b"}) + listBlock("sub/b.ogf", {"fx\\c"}));
}

TEST_F(Cli, CopyCopiesAndSumsUp)
{
    TempFolder work;
    // act\b counts as an original, so it is not missed although the source folder lacks it.
    writeFile(work / "OrigTextur.txt", "act\\b\r\n");
    writeFile(work / "source/act/a.dds", "a");
    writeFile(work / "source/act/a_bump#.dds", "bump");
    const CliRun run = runCli({"copy", models().string(), "source", "--bump"}, work.path());
    EXPECT_EQ(run.status, cli::Done) << run.err;
    // Of the three names, act\b is an original, fx\c is found nowhere (missing 1), and act\a
    // brings two files, a.dds and a_bump#.dds. So copied counts files and not names.
    EXPECT_EQ(run.out,
        cli::copySummary({.models = 2, .names = 3, .distinct = 3, .copied = 2, .present = 0, .missing = 1, .failed = 0},
            work.path()));
    EXPECT_EQ(readFile(work / "textures/act/a_bump#.dds"), "bump");
    // The numbering is that of the report: sub/b.ogf is the second model read but the first with
    // something missing, so its block has number 1.
    EXPECT_EQ(readFile(work / "No_Textur.txt"), kMissingReportHeading + missingBlock(1, "sub/b.ogf", {"fx\\c"}));
}

// --descriptors takes each texture's descriptor and the maps it names; a map
// found nowhere is a warning and counted, a descriptor unreadable a problem
// (status 3), and unused then lists descriptors no texture has.
TEST_F(Cli, CopyWithDescriptorsTellsMissingMapsAndUnreadableDescriptors)
{
    TempFolder work;
    writeFile(work / "OrigTextur.txt", "act\\b\r\n");
    writeFile(work / "source/act/a.dds", "a");
    writeFile(work / "source/act/a.thm", descriptorNaming({"detail\\gone", "", ""}));
    writeFile(work / "source/fx/c.dds", "c");
    // Unreadable on purpose, while the texture beside it is good. The run must go on, copy both
    // and still report the problem.
    writeFile(work / "source/fx/c.thm", "not a descriptor");
    // No model names fx\lone and there is no lone.dds, so the copy must pass it by and the unused
    // command must list it.
    writeFile(work / "source/fx/lone.thm", descriptorNaming({}));
    const CliRun run = runCli({"copy", models().string(), "source", "--descriptors"}, work.path());
    EXPECT_EQ(run.status, cli::DoneWithProblems) << run.err;
    // The four files copied are a.dds, a.thm, c.dds and c.thm; the descriptor that cannot be read
    // is copied all the same. The map that is gone counts in missingMaps and not in missing.
    EXPECT_EQ(run.out,
        cli::copySummary(
            {.models = 2, .names = 3, .distinct = 3, .copied = 4, .present = 0, .missing = 0, .failed = 0, .missingMaps = 1},
            work.path()));
    // Paths of files are expected with the platform's separator, hence make_preferred, while the
    // map keeps the backslash of its name on every platform. The order counts as well: the problem
    // comes before the warning.
    EXPECT_EQ(run.err,
        "kelvarn-cli: Cannot read the descriptor " + (work / "source/fx/c.thm").make_preferred().string()
            + ": it holds no whole chunk\n" + "kelvarn-cli: warning: a.ogf: the descriptor "
            + std::filesystem::path("act/a.thm").make_preferred().string()
            + " names the map detail\\gone, found nowhere\n");
    // Each texture named by a model was found or is an original; a missing map alone must not
    // bring about the report.
    EXPECT_FALSE(std::filesystem::exists(work / "No_Textur.txt"));
    const CliRun unused = runCli({"unused", models().string(), "source", "--descriptors"}, work.path());
    // The size comes from the same call that made the file, so the expected text stays right if
    // the helper's bytes change. With one file listed, its size is the total too.
    EXPECT_EQ(unused.out,
        std::filesystem::path("fx/lone.thm").make_preferred().string() + " "
            + std::to_string(descriptorNaming({}).size()) + "\n1 unused files, "
            + std::to_string(descriptorNaming({}).size()) + " bytes\n");
}

// --update replaces a copy that differs from its source and counts it; the JSON counts it too.
TEST_F(Cli, CopyUpdateReplacesAChangedTexture)
{
    TempFolder work;
    // An empty list makes no name an original, so act\b and fx\c, which the source lacks, both
    // count as missing below.
    writeFile(work / "OrigTextur.txt", "");
    writeFile(work / "source/act/a.dds", "new");
    writeFile(work / "textures/act/a.dds", "edited");
    const Args copy{"copy", models().string(), "source"};
    Args update = copy;
    update.push_back("--update");
    // First without --update, to show that a differing copy is otherwise left alone. The file must
    // still hold "edited" for the next run to have something to replace.
    const CliRun kept = runCli(copy, work.path());
    EXPECT_EQ(kept.status, cli::Done) << kept.err;
    EXPECT_EQ(readFile(work / "textures/act/a.dds"), "edited");
    const CliRun updated = runCli(update, work.path());
    EXPECT_EQ(updated.status, cli::Done) << updated.err;
    EXPECT_EQ(updated.err, "");
    // The replaced file counts in updated alone, neither in copied nor in present; the 2 missing
    // are act\b and fx\c.
    EXPECT_EQ(updated.out,
        cli::copySummary({.models = 2,
                             .names = 3,
                             .distinct = 3,
                             .copied = 0,
                             .present = 0,
                             .missing = 2,
                             .failed = 0,
                             .updated = 1},
            work.path()));
    EXPECT_EQ(readFile(work / "textures/act/a.dds"), "new");
    update.push_back("--json");
    const CliRun json = runCli(update, work.path());
    // The run before made the copy equal to its source, so this one has nothing to replace and the
    // count is 0. An update that rewrote equal files would show here.
    EXPECT_TRUE(contains(json.out, "\"filesUpdated\": 0")) << json.out;
}

TEST_F(Cli, FailedCopiesGiveStatus3)
{
    TempFolder work;
    writeFile(work / "OrigTextur.txt", "");
    writeFile(work / "source/act/a.dds", "a");
    // A plain file under the name of the folder makes it impossible to create textures/act, on
    // each platform and without changing permissions.
    writeFile(work / "textures/act", "a file where a folder must go");
    const CliRun run = runCli({"copy", models().string(), "source"}, work.path());
    EXPECT_EQ(run.status, cli::DoneWithProblems);
    EXPECT_TRUE(contains(run.err, "Cannot write " + (work / "textures/act/a.dds").make_preferred().string()))
        << run.err;
    // act\a is the one failure; act\b and fx\c are missing. The status comes from the failure,
    // since missing names alone end with Done, as in CopyCopiesAndSumsUp.
    EXPECT_EQ(run.out,
        cli::copySummary({.models = 2, .names = 3, .distinct = 3, .copied = 0, .present = 0, .missing = 2, .failed = 1},
            work.path()));
}

// A frame found nowhere: a warning naming the model, the sequence and the
// frame, counted in the summary, status 0 as for missing names, and never in
// No_Textur.txt.
TEST_F(Cli, MissingFramesAreWarnedAndCounted)
{
    TempFolder work;
    // The other two names are made originals, so the missing frame is the one thing left to warn
    // of.
    writeFile(work / "OrigTextur.txt", "act\\b\r\nfx\\c\r\n");
    writeFile(work / "source/act/a.seq", "2\r\nact\\a1\r\nact\\a2\r\n");
    writeFile(work / "source/act/a1.dds", "frame 1");
    const CliRun run = runCli({"copy", models().string(), "source"}, work.path());
    EXPECT_EQ(run.status, cli::Done) << run.err;
    EXPECT_EQ(run.err,
        "kelvarn-cli: warning: a.ogf: the sequence " + std::filesystem::path("act/a.seq").make_preferred().string()
            + " names the frame act\\a2, found nowhere\n");
    // copied is 2 for a.seq and a1.dds: the sequence is copied even though one of its frames is
    // gone. missing stays 0, as the name act\a itself was found.
    EXPECT_EQ(run.out,
        cli::copySummary({.models = 2,
                             .names = 3,
                             .distinct = 3,
                             .copied = 2,
                             .present = 0,
                             .missing = 0,
                             .failed = 0,
                             .missingFrames = 1},
            work.path()));
    EXPECT_FALSE(std::filesystem::exists(work / "No_Textur.txt"));
    EXPECT_EQ(readFile(work / "textures/act/a1.dds"), "frame 1");

    // Runs again over the finished work folder; the state of the frames must be told the same way
    // although the files are already there.
    const CliRun json = runCli({"copy", models().string(), "source", "--json"}, work.path());
    EXPECT_EQ(json.status, cli::Done) << json.err;
    const nlohmann::json report = nlohmann::json::parse(json.out);
    // nlohmann::json reads a braced list of pairs that start with a string as an object, and the
    // list around them as an array: two frames, each with its name and how it was resolved.
    EXPECT_EQ(report["textures"][0]["frames"],
        nlohmann::json({{{"name", "act\\a1"}, {"resolved", "file"}}, {{"name", "act\\a2"}, {"resolved", "missing"}}}));
    EXPECT_EQ(report["summary"]["framesMissing"], 1);
}

TEST_F(Cli, CopyRefusesItsOwnTarget)
{
    TempFolder work;
    writeFile(work / "OrigTextur.txt", "");
    // The textures folder has to exist and hold a texture that a model names, so that nothing but
    // its being the target can refuse the run.
    writeFile(work / "textures/act/a.dds", "a");
    const CliRun run = runCli({"copy", models().string(), "textures"}, work.path());
    EXPECT_EQ(run.status, cli::Failed);
    EXPECT_TRUE(contains(run.err, "textures")) << run.err;
    // The refusal has to come before the search for textures, or act\b and fx\c would have been
    // reported as missing.
    EXPECT_FALSE(std::filesystem::exists(work / "No_Textur.txt"));
}

// A models folder named in Cyrillic letters, given on the command line in the
// platform's form (UTF-8 bytes on Linux, UTF-16 on Windows); its model's path
// is listed in the list's code page.
TEST(CliArguments, CyrillicFolder)
{
    TempFolder work;
    const std::string folder = "\xd0\x9c\xd0\xbe\xd0\xb4\xd0\xb5\xd0\xbb\xd0\xb8"; // "Модели"
    writeFile(work / utf8Name(folder) / utf8Name("\xd0\xbc.ogf"), modelNaming({"a"}));
    // No --codepage is given, so the list is written in the default code page and the letter D0 BC
    // of the file name becomes the single byte EC.
    const CliRun run = runCli({"list", folder}, work.path());
    EXPECT_EQ(run.status, cli::Done) << run.err;
    EXPECT_EQ(readFile(work / "Spisok_Textur.txt"), listBlock("\xec.ogf", {"a"})); // "м" in windows-1251
}

// Folders below a path longer than the 260 characters Windows once allowed:
// every command reads, writes and copies there as anywhere else.
TEST(CliLongPaths, EveryCommandWorksBelowAPathLongerThan260Characters)
{
    TempFolder top;
    std::filesystem::path deep = top.path();
    // Many short folders and not one long name, since file systems also limit the length of a
    // single name. Each round adds a separator and 40 letters, so the path ends between 301 and
    // 341 characters, past 260 even before the file names.
    while (deep.native().size() <= 300)
        deep /= std::string(40, 'd');
    writeFile(deep / "models/m.ogf", modelNaming({"act\\a", "act\\b"}));
    writeFile(deep / "source/act/a.dds", "a");
    writeFile(deep / "source/act/unused.dds", "u");
    writeFile(deep / "OrigTextur.txt", "");
    const std::string models = (deep / "models").string();
    const std::string source = (deep / "source").string();
    const Args workDir{"--workdir", deep.string()};
    // Puts the deep work folder behind the arguments of each run, while the process itself starts
    // in the short top folder.
    const auto run = [&](Args args) {
        args.insert(args.end(), workDir.begin(), workDir.end());
        return runCli(args, top.path());
    };

    const CliRun list = run({"list", models});
    EXPECT_EQ(list.status, cli::Done) << list.err;
    EXPECT_EQ(readFile(deep / "Spisok_Textur.txt"), listBlock("m.ogf", {"act\\a", "act\\b"}));
    const CliRun dryRun = run({"copy", models, source, "--dry-run"});
    EXPECT_EQ(dryRun.status, cli::Done) << dryRun.err;
    // The dry run must tell of act\b just as a real one would, yet leave no textures folder
    // behind.
    EXPECT_TRUE(contains(dryRun.out, "missing act\\b")) << dryRun.out;
    EXPECT_FALSE(std::filesystem::exists(deep / "textures"));
    const CliRun copy = run({"copy", models, source});
    EXPECT_EQ(copy.status, cli::Done) << copy.err;
    EXPECT_EQ(readFile(deep / "textures/act/a.dds"), "a");
    // Called directly and not through the lambda, because the unused command has no --workdir
    // option.
    const CliRun unused = runCli({"unused", models, source}, top.path());
    EXPECT_EQ(unused.status, cli::Done) << unused.err;
    // The 1 is the size of the file, which holds "u". Checking just the end of the path avoids the
    // platform's separators.
    EXPECT_TRUE(contains(unused.out, "unused.dds 1")) << unused.out;
}

TEST(CliLargeFiles, OrigListLargerThanTheLimitIsRefusedByName)
{
    TempFolder work;
    writeFile(work / "models/m.ogf", modelNaming({"a"}));
    writeFile(work / "source/a.dds", "a");
    // 1 << 30 is 1,073,741,824 bytes, or 1 GiB. The sparse file spares the test both the room and
    // the time to write them.
    writeSparseFile(work / "OrigTextur.txt", std::uint64_t(1) << 30);
    const CliRun run = runCli({"copy", "models", "source"}, work.path());
    EXPECT_EQ(run.status, cli::Failed);
    EXPECT_TRUE(contains(run.err, (work / "OrigTextur.txt").string())) << run.err;
    // The list is needed before a copy can start, so a list that is refused must leave no target
    // folder.
    EXPECT_FALSE(std::filesystem::exists(work / "textures"));
}

// What the command line says where a user has to act: where OrigTextur.txt
// was looked for (and how to start), another list given with --orig, and a
// folder without models.
TEST(CliGuidance, MissingOrigListSaysWhereAndHowToStart)
{
    TempFolder root;
    writeFile(root / "models/a.ogf", modelNaming({"act\\a"}));
    // The work folder exists but is empty, so the missing list and not a missing folder is what
    // the message tells.
    std::filesystem::create_directories(root / "work");
    const CliRun run = runCli({"copy", "models", "models", "--workdir", "work"}, root.path());
    EXPECT_EQ(run.status, cli::Failed);
    // The whole text is compared, as it is what guides the user. The folder appears with its full
    // path although it was given as "work".
    EXPECT_EQ(run.err,
        "kelvarn-cli: OrigTextur.txt not found in " + (root / "work").string()
            + ": the copy action needs the list of original textures there (an empty file is "
              "enough to start), or give one with --orig FILE\n");
    EXPECT_FALSE(std::filesystem::exists(root / "work/textures"));
}

TEST(CliGuidance, OrigTakesTheListFromElsewhere)
{
    TempFolder root;
    writeFile(root / "models/a.ogf", modelNaming({"act\\a", "act\\b"}));
    writeFile(root / "source/act/a.dds", "a");
    writeFile(root / "lists/original.txt", "act\\b\r\n");
    std::filesystem::create_directories(root / "work");
    // The list lies below the current folder and not below the work folder, so a relative --orig
    // has to be resolved against the current folder.
    const CliRun run
        = runCli({"copy", "models", "source", "--orig", "lists/original.txt", "--workdir", "work"}, root.path());
    EXPECT_EQ(run.status, cli::Done) << run.err;
    // In the order the fields have in the other tests: 1 model, 2 names, 2 distinct, 1 copied, 0
    // present, 0 missing, 0 failed. That act\b is not missing proves that the list given was read.
    EXPECT_EQ(run.out, cli::copySummary({1, 2, 2, 1, 0, 0, 0}, root / "work"));
    EXPECT_FALSE(std::filesystem::exists(root / "work/No_Textur.txt"));
}

TEST(CliGuidance, OrigThatIsNotThereIsNamedAsGiven)
{
    TempFolder root;
    writeFile(root / "models/a.ogf", modelNaming({"act\\a"}));
    std::filesystem::create_directories(root / "source");
    std::filesystem::create_directories(root / "work");
    const CliRun run
        = runCli({"copy", "models", "source", "--orig", "lists/none.txt", "--workdir", "work"}, root.path());
    EXPECT_EQ(run.status, cli::Failed);
    // Unlike the default list, which is told with its folder's full path, a list the user named is
    // repeated just as it was typed.
    EXPECT_EQ(run.err, "kelvarn-cli: lists/none.txt not found\n");
    EXPECT_FALSE(std::filesystem::exists(root / "work/textures"));
}

TEST(CliGuidance, NoModelsIsAWarningAndAnEmptyList)
{
    TempFolder root;
    std::filesystem::create_directories(root / "models/empty");
    // The work folder "." must still show up in the summary as the full path, without a dot.
    const CliRun run = runCli({"list", "models", "--workdir", "."}, root.path());
    EXPECT_EQ(run.status, cli::Done);
    EXPECT_EQ(
        run.err, "kelvarn-cli: warning: no model files (*.ogf) were found below " + (root / "models").string() + "\n");
    EXPECT_EQ(run.out, cli::listSummary(0, 0, 0, root / "Spisok_Textur.txt"));
    // The list must exist and be empty: readFile returns "<missing>" for a file it cannot open, so
    // an absent list would fail here.
    EXPECT_EQ(readFile(root / "Spisok_Textur.txt"), "");
}

// A reader that leaves early (copy --json | head -c 100) stops the job the way
// a signal does: it says how far it got, leaves only whole copies and the old
// list and report, and ends with the shell's status for SIGPIPE.
TEST(CliClosedOutput, StopsTheJobCleanly)
{
    const JobFolders folders;
    // A report well past what the pipe holds, still written, and copies under way, when the reader leaves.
    for (int m = 0; m < 1000; ++m) {
        // Each model names one texture that exists and one that does not, so copies and report
        // entries both grow with the loop. The sources come to 1000 files of 16 KiB, about 16 MB.
        const std::string texture = "t" + std::to_string(m);
        writeFile(folders.models / (texture + ".ogf"), modelNaming({texture, texture + "_is_missing"}));
        writeFile(folders.source / (texture + ".dds"), std::string(16 << 10, 'x'));
    }
    // Used twice: as the files put in place before the run, and as what the final check expects to
    // find untouched.
    const std::map<std::string, std::string> before{
        {"OrigTextur.txt", ""}, {"Spisok_Textur.txt", "old list"}, {"No_Textur.txt", "old report"}};
    for (const auto &[name, bytes] : before)
        writeFile(folders.work / name, bytes);
    // outReadUpTo makes the test the reader that leaves, after 100 bytes of the JSON.
    const CliRun run = runCli({"copy", "../models", "../source", "--json"}, folders.work, {.outReadUpTo = 100});

    EXPECT_EQ(run.status, cli::ClosedOutput) << run.err;
    // The part that was read must be the beginning of the report; substr keeps a failure message
    // short.
    EXPECT_TRUE(run.out.starts_with("{\n")) << run.out.substr(0, 100);
    EXPECT_TRUE(run.err.starts_with("kelvarn-cli: The job was stopped after reading ")) << run.err;
    // Some copies may be finished when the job stops, and how many depends on timing, so the
    // helper checks what each one holds and not their number.
    expectOnlyWholeCopiesBeside(folders.work, before, folders.source);
}

// A game's textures folder: files of a folder before its subfolders, each
// list in NTFS order; a name with an image and a sequence once; other files
// and letter case of the extension as they come.
struct GameTextures {
    JobFolders folders;
    // The list the folder gives, in windows-1251 with CR LF.
    const std::string list = "a\r\nb\r\nact\\x\r\nact\\sub\\y\r\nfx\\z\r\n\xEC\xEE\xE4\\\xF2\r\n";

    // The files are not created in the order of the list, so the output cannot be right merely
    // because it follows the order of creation.
    GameTextures()
    {
        // a.DDS and a.seq give the one name a; notes.txt and a.thm give none. With b, act\x,
        // act\sub\y, fx\z and the Cyrillic file below, that makes six names.
        for (const char *file :
            {"b.dds", "a.seq", "a.DDS", "notes.txt", "a.thm", "act/x.dds", "act/sub/y.seq", "fx/z.Seq"})
            writeFile(folders.source / file, "x");
        writeFile(folders.source / utf8Name("мод/т.dds"), "x");
    }
    std::string summary(const std::filesystem::path &listFile) const
    {
        // The 6 is the number of lines in list; a file added to the constructor may change both.
        return "6 texture names listed, written to " + std::filesystem::path(listFile).make_preferred().string() + "\n";
    }
};

TEST(CliOriginals, ListsEachTextureOnceInTheOrderOfTheWalk)
{
    const GameTextures game;
    const CliRun run = runCli({"originals", "../source"}, game.folders.work);
    EXPECT_EQ(run.status, cli::Done) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, game.summary(game.folders.work / "OrigTextur.txt"));
    EXPECT_EQ(readFile(game.folders.work / "OrigTextur.txt"), game.list);
    // The work folder began empty, so the list must be the one file in it.
    EXPECT_EQ(filesBelow(game.folders.work).size(), 1u); // no temporary left
}

TEST(CliOriginals, KeepsAListThereUnlessToldToReplaceIt)
{
    const GameTextures game;
    writeFile(game.folders.work / "OrigTextur.txt", "mine");
    const CliRun kept = runCli({"originals", "../source"}, game.folders.work);
    EXPECT_EQ(kept.status, cli::Failed);
    // The message has to name the file and the option that helps, since the command ends here
    // without having done its work.
    EXPECT_EQ(kept.err,
        "kelvarn-cli: " + (game.folders.work / "OrigTextur.txt").string()
            + " is there already and was kept as it is; --replace replaces it\n");
    EXPECT_EQ(readFile(game.folders.work / "OrigTextur.txt"), "mine");

    // The same command with just --replace added, so the option alone accounts for the different
    // outcome.
    const CliRun replaced = runCli({"originals", "../source", "--replace"}, game.folders.work);
    EXPECT_EQ(replaced.status, cli::Done) << replaced.err;
    EXPECT_EQ(readFile(game.folders.work / "OrigTextur.txt"), game.list);
}

TEST(CliOriginals, WritesToTheFileOrToStandardOutputAsAsked)
{
    const GameTextures game;
    const CliRun printed = runCli({"originals", "../source", "--output", "-"}, game.folders.work);
    EXPECT_EQ(printed.status, cli::Done) << printed.err;
    // Equal to the list and nothing more: the summary must stay out of standard output, where it
    // would become part of the list, and the next check shows that it is not on standard error
    // either.
    EXPECT_EQ(printed.out, game.list);
    EXPECT_EQ(printed.err, "");

    // The file is there beforehand, so the run needs --replace for a file named with --output just
    // as for the default one.
    writeFile(game.folders.root / "lists/game.txt", "old");
    const CliRun elsewhere
        = runCli({"originals", "../source", "--output", "../lists/game.txt", "--replace"}, game.folders.work);
    EXPECT_EQ(elsewhere.status, cli::Done) << elsewhere.err;
    EXPECT_EQ(elsewhere.out, game.summary(game.folders.root / "lists/game.txt"));
    EXPECT_EQ(readFile(game.folders.root / "lists/game.txt"), game.list);
    // Neither run may leave an OrigTextur.txt in the work folder as well.
    EXPECT_TRUE(filesBelow(game.folders.work).empty());
}

TEST(CliOriginals, LeavesOutANameTheCodePageCannotHold)
{
    const GameTextures game;
    // windows-1252 has no Cyrillic letters, so of the six names just the one in the Cyrillic
    // folder cannot be written.
    const CliRun run = runCli({"originals", "../source", "--codepage", "windows-1252"}, game.folders.work);
    EXPECT_EQ(run.status, cli::DoneWithProblems);
    EXPECT_EQ(run.err,
        "kelvarn-cli: Left out " + (game.folders.source / utf8Name("мод/т.dds")).make_preferred().string()
            + ": its name cannot be written in the code page windows-1252\n");
    // EC is the first byte of that name in the list, so the text before it is the other five. They
    // are plain ASCII and have the same bytes in both code pages.
    EXPECT_EQ(readFile(game.folders.work / "OrigTextur.txt"), game.list.substr(0, game.list.find("\xEC")));
}

// The list made is the one the copy reads: every name in it is an original, never missing.
TEST(CliOriginals, MakesTheListTheCopyFindsItsNamesIn)
{
    const GameTextures game;
    // An ASSERT, as the copy below would fail for want of OrigTextur.txt and hide the real cause.
    ASSERT_EQ(runCli({"originals", "../source"}, game.folders.work).status, cli::Done);
    // Three of the names are in the list just made, one of them outside ASCII and one from a file
    // with the extension .Seq; fx\gone is in no folder.
    writeFile(game.folders.models / "m.ogf", modelNaming({"act\\x", "\xEC\xEE\xE4\\\xF2", "fx\\z", "fx\\gone"}));
    // With nothing in the textures folder, a name can be accounted for by the list alone. The one
    // name reported missing is therefore the one the list lacks.
    std::filesystem::create_directories(game.folders.root / "empty");
    const CliRun run = runCli({"copy", "../models", "../empty"}, game.folders.work);
    EXPECT_EQ(run.status, cli::Done) << run.err;
    EXPECT_EQ(readFile(game.folders.work / "No_Textur.txt"),
        "\xCD\xE5 \xED\xE0\xE9\xE4\xE5\xED\xFB \xF2\xE5\xEA\xF1\xF2\xF3\xF0\xFB--\r\n---------------------\r\n\r\n"
        "1: m.ogf\r\n\t1: fx\\gone\r\n");
}

// A reader of the list that leaves early ends the command with the shell's status for SIGPIPE, saying nothing of
// it.
TEST(CliOriginals, ToAReaderGoneEndsWithItsStatus)
{
    const JobFolders folders;
    for (int n = 0; n < 1000; ++n) // a list well past what a pipe holds: 100 KB
        writeFile(folders.source / (std::string(96, 't') + std::to_string(1000 + n) + ".dds"), "");
    const CliRun run = runCli({"originals", "../source", "--output", "-"}, folders.work, {.outReadUpTo = 100});
    EXPECT_EQ(run.status, cli::ClosedOutput) << run.err;
    // Unlike a stopped copy job, which tells how far it got, this command has no work half done to
    // report.
    EXPECT_EQ(run.err, "");
}
