// The copy action: the target tree and No_Textur.txt byte for byte, the
// counts, and its refusals.
#include "CopyTextures.h"
#include "JobChecks.h"
#include "support/ExpectedText.h"
#include "support/JobFolders.h"
#include "support/ModelBytes.h"
#include "support/RecordingForm.h"
#include "support/TestFiles.h"

#include "support/Faults.h"
#include "platform/TemporaryName.h"
#include "platform/Unicode.h"
#include "present/JsonReportWriter.h"
#include "present/Wording.h"
#include "text/CodePage.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using Files = std::map<std::string, std::string>;

// The first line is the one a reader skips. The rest tries frame parsing: blanks and a tab around
// a name, an extension that is not .dds, an empty line, the same frame in other case, a bare name
// that must be found beside the sequence, a nested sequence, and the sequence itself. The last
// would loop for ever if a sequence already met were read again.
const std::string kFireSequence
    = "05\r\n  fx\\fire01.tga\t\r\n\r\nfx\\FIRE01\r\nfire02\r\nfx\\fire_nested\r\nfx\\fire\r\n";

// Lays out one source tree and three models that most tests here start from. A test that needs
// fewer names removes or overwrites models before it calls run(), as the counts and the target
// tree depend on all that the models name.
class CopyJob : public testing::Test {
protected:
    JobFolders folders;

    void SetUp() override
    {
        // The models name orig\exact and orig\case. The first is taken as an original and is
        // neither copied nor reported; the second must be reported missing, because this list is
        // matched with its letter case. Files in the textures folder are matched without it:
        // act\act_mixed finds Act_Mixed.dds.
        writeFile(folders.work / "OrigTextur.txt", "orig\\exact\r\nORIG\\case\r\n");
        // Lies outside the textures folder, where the name ..\outside\secret of m1.ogf would lead
        // if it were followed. The name has to end up in the report of missing textures and the
        // file must not be copied.
        writeFile(folders.root / "outside/secret.dds", "secret");
        const std::filesystem::path &s = folders.source;
        writeFile(s / "act/act_a.dds", "image a");
        // Stands beside act_a.dds under the same name. The image wins: this sequence is absent
        // from the tree expected after a copy.
        writeFile(s / "act/act_a.seq", "1\r\nact\\nothing\r\n");
        writeFile(s / "act/Act_Mixed.dds", "mixed case");
        writeFile(s / "act/act_b.dds", "image b");
        writeFile(s / "act/act_b_bump.dds", "bump b");
        writeFile(s / "fx/fire.seq", kFireSequence);
        writeFile(s / "fx/fire01.dds", "frame 1");
        writeFile(s / "fx/fire02.dds", "frame 2");
        writeFile(s / "fx/fire_nested.seq", "1\r\nfx\\fire03\r\n");
        writeFile(s / "fx/fire03.dds", "frame 3");
        writeFile(s / "ui/Variation Mod/gp5a.dds", "spaced");
        // Seven names here, four in m2.ogf and one in m3.ogf make the 12 that textureNameCount is
        // checked against. missing\one comes up three times over the models, to tell counting of
        // names from counting of mentions.
        writeFile(folders.models / "m1.ogf",
            modelNaming({"act\\act_a", "act\\act_mixed", "fx\\fire", "missing\\one", "orig\\exact", "orig\\case",
                "..\\outside\\secret"}));
        writeFile(folders.models / "sub/m2.ogf",
            modelNaming({"missing\\one", "act\\act_b", "missing\\one", "ui\\Variation Mod\\gp5a"}));
        writeFile(folders.models / "m3.ogf", modelNaming({"act\\act_a"}));
    }

    // Runs one job over the folders as they stand, so calling it again in a test shows what a
    // second job finds. The job keeps the address of kind, so pass one of the global kinds and not
    // a temporary.
    JobReport run(BumpMaps bump = BumpMaps::Skip, DifferingTargets differing = DifferingTargets::Keep,
        const JobKind &kind = kCopyJob)
    {
        // Drops what an earlier run recorded; otherwise the opened paths and positions of two runs
        // would add up.
        form = RecordingForm();
        clltr job = folders.job();
        job.Kind = &kind;
        job.Bump = bump;
        job.Differing = differing;
        return CopyTextures(form, job);
    }

    // Kept outside run() so that a test can look at what the job did to the form after it has
    // returned.
    RecordingForm form;
};

TEST_F(CopyJob, CopiesFoundTexturesAndReportsTheRest)
{
    const JobReport result = run(BumpMaps::Include);
    ASSERT_TRUE(result.complete()) << describe(result.error);
    // Ten files. Act_Mixed.dds keeps the spelling of the source and not the model's, and both
    // sequences arrive byte for byte, next to the frames they lead to: fire01 and fire02 from the
    // outer one, fire03 through the nested one.
    const Files expected{{"act/act_a.dds", "image a"}, {"act/Act_Mixed.dds", "mixed case"},
        {"act/act_b.dds", "image b"}, {"act/act_b_bump.dds", "bump b"}, {"fx/fire.seq", kFireSequence},
        {"fx/fire01.dds", "frame 1"}, {"fx/fire02.dds", "frame 2"}, {"fx/fire_nested.seq", "1\r\nfx\\fire03\r\n"},
        {"fx/fire03.dds", "frame 3"}, {"ui/Variation Mod/gp5a.dds", "spaced"}};
    EXPECT_EQ(filesBelow(folders.target), expected);
    // A block repeats a name as often as its model does, so missing\one stands twice under
    // sub/m2.ogf. m3.ogf lacks nothing and gets no block.
    EXPECT_EQ(readFile(folders.work / "No_Textur.txt"),
        kMissingReportHeading + missingBlock(1, "m1.ogf", {"missing\\one", "orig\\case", "..\\outside\\secret"})
            + missingBlock(2, "sub/m2.ogf", {"missing\\one", "missing\\one"}));
    // The order counts: first the textures folder, then the report.
    EXPECT_EQ(form.opened, (std::vector<std::filesystem::path>{folders.target, folders.work / "No_Textur.txt"}));
    EXPECT_EQ(form.positions, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(copyPart(result).copiedFiles, int(expected.size()));
    EXPECT_EQ(copyPart(result).presentFiles, 0);
    // Distinct names over all models: missing\one is met three times and counted once.
    EXPECT_EQ(copyPart(result).missingNames, 3); // missing\one, orig\case, ..\outside\secret
    EXPECT_EQ(copyPart(result).failedFiles, 0);
    EXPECT_EQ(result.modelCount, 3);
    EXPECT_EQ(result.textureNameCount, 12);
}

// The default tree holds act_b_bump.dds beside act_b.dds, so leaving bump maps out must drop the
// one and still copy the other.
TEST_F(CopyJob, BumpVariantsOnlyWhenAsked)
{
    ASSERT_TRUE(run(BumpMaps::Skip).complete());
    EXPECT_TRUE(std::filesystem::exists(folders.target / "act/act_b.dds"));
    EXPECT_FALSE(std::filesystem::exists(folders.target / "act/act_b_bump.dds"));
}

// The bump variants belong to the name, not to its file: they are copied
// even where the texture itself is missing.
TEST_F(CopyJob, BumpVariantsOfAMissingTexture)
{
    writeFile(folders.source / "act/lone_bump.dds", "bump");
    writeFile(folders.source / "act/lone_bump#.dds", "bump#");
    // Replaces the fixture's m1.ogf. With the other two models removed, the target can hold
    // nothing but the two variants.
    writeFile(folders.models / "m1.ogf", modelNaming({"act\\lone"}));
    std::filesystem::remove(folders.models / "sub/m2.ogf");
    std::filesystem::remove(folders.models / "m3.ogf");

    const JobReport result = run(BumpMaps::Include);
    ASSERT_TRUE(result.complete()) << describe(result.error);
    EXPECT_EQ(filesBelow(folders.target), (Files{{"act/lone_bump.dds", "bump"}, {"act/lone_bump#.dds", "bump#"}}));
    // Copying its variants does not make the name itself found: act\lone still counts as missing.
    EXPECT_EQ(copyPart(result).missingNames, 1); // act\lone
}

// A copy killed part way leaves its temporary file beside its target, at any
// depth of textures/: the next copy removes every one, and nothing else.
TEST_F(CopyJob, RemovesWhatAKilledCopyLeftAtEveryDepth)
{
    // The third path lies in a folder that this copy has no file to put into, so the clean-up has
    // to walk the whole target tree and not just the folders it writes to.
    for (const char *target : {"left.dds", "act/left.dds", "ui/Variation Mod/deeper/left.dds"})
        writeFile(temporaryBeside(folders.target / target), "unfinished");
    // Begins like a temporary file but does not have a full temporary name. It must survive, so
    // the clean-up may not go by the prefix alone.
    writeFile(folders.target / "act/.kelvarn-own.dds", "the user's");
    std::filesystem::remove(folders.models / "sub/m2.ogf");
    std::filesystem::remove(folders.models / "m3.ogf");
    writeFile(folders.models / "m1.ogf", modelNaming({"act\\act_b"}));

    ASSERT_TRUE(run().complete());
    EXPECT_EQ(
        filesBelow(folders.target), (Files{{"act/.kelvarn-own.dds", "the user's"}, {"act/act_b.dds", "image b"}}));
}

// A second run leaves every file already in the target alone and counts it
// once: as present when it has its source's size, as differing from its
// source (named, and told in the counts) when it has another; the dry run
// says the same.
struct ExistingTargetCase {
    const char *name;
    // Sizes decide, not bytes: "IMAGE A" has the 7 bytes of "image a" and passes as present though
    // its content is another, while "edited by hand" has 14 and the empty file 0, so both differ.
    std::string target; // what act/act_a.dds (from "image a") holds before the second run
    PlannedFile::State state;
};

const ExistingTargetCase kExistingTargets[] = {
    {"SameSizeIsPresent", "IMAGE A", PlannedFile::State::Present},
    {"LargerDiffers", "edited by hand", PlannedFile::State::DiffersFromSource},
    {"EmptyDiffers", "", PlannedFile::State::DiffersFromSource},
};

// The state the dry run's JSON gives the planned file at path.
std::string plannedJsonState(const clltr &job, const JobReport &report, const std::string &path)
{
    // Goes through the finished JSON text and not the report's own fields, so that the words a
    // reader of the JSON meets are what is compared.
    const nlohmann::json plan = nlohmann::json::parse(jsonReportText(job, report, "0"))["plan"];
    for (const nlohmann::json &file : plan)
        if (file["path"] == path)
            return file["state"];
    // A value no state is expected to have: a missing entry then shows up as a readable mismatch
    // in the caller.
    return "not planned";
}

// CopyJob is already a testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base with it.
class ExistingTarget : public CopyJob, public testing::WithParamInterface<ExistingTargetCase> { };

// The first run copies nine files, the ten of the full tree less the bump map. One is then altered
// and one deleted, so the next job has 1 to copy and finds 8 present, or 7 when the altered one
// differs from its source.
TEST_P(ExistingTarget, IsLeftAloneAndCountedOnce)
{
    const JobReport first = run();
    ASSERT_TRUE(first.complete());
    writeFile(folders.target / "act/act_a.dds", GetParam().target);
    std::filesystem::remove(folders.target / "fx/fire02.dds");
    const bool differs = GetParam().state == PlannedFile::State::DiffersFromSource;
    const std::vector<std::filesystem::path> differing
        = differs ? std::vector<std::filesystem::path>{"act/act_a.dds"} : std::vector<std::filesystem::path>{};
    // The dry run has to go first. It writes nothing, so the copy after it meets the same folders;
    // the other way round fire02.dds would be back and the dry run would have nothing left to
    // copy.
    for (const JobKind *kind : {&kDryRunJob, &kCopyJob}) {
        clltr job = folders.job(*kind);
        // The job is built here and not by run(), which does not set Details; the checks below
        // look up a single file in the plan of both kinds.
        job.Details = Detail::PerName;
        const JobReport again = CopyTextures(form, job);
        ASSERT_TRUE(again.complete()) << kind->name << ": " << describe(again.error);
        EXPECT_EQ(copyPart(again).copiedFiles, 1) << kind->name;
        EXPECT_EQ(copyPart(again).presentFiles, copyPart(first).copiedFiles - 1 - int(differing.size())) << kind->name;
        EXPECT_EQ(copyPart(again).differing, differing) << kind->name;
        const auto planned = std::find_if(copyPart(again).plan.begin(), copyPart(again).plan.end(),
            [](const PlannedFile &file) { return file.file.relative == "act/act_a.dds"; });
        ASSERT_NE(planned, copyPart(again).plan.end()) << kind->name;
        EXPECT_EQ(planned->state, GetParam().state) << kind->name;
        // The sentence about differing files must be absent, not say 0, when there are none. The
        // figures below are the other way: they carry the number even when it is 0.
        const std::string counts = kind->counts(Wording(), again);
        EXPECT_EQ(counts.ends_with("; 1 files differ from their source"), differs) << counts;
        const nlohmann::ordered_json figures = kind->figures(again);
        EXPECT_EQ(figures["filesDiffering"], differing.size()) << kind->name;
        if (kind == &kDryRunJob) {
            EXPECT_EQ(plannedJsonState(job, again, "act/act_a.dds"), differs ? "differs" : "present");
        }
    }
    // Checked after the real copy, which was left on its default of keeping differing targets: the
    // altered bytes stay and the deleted file is back.
    EXPECT_EQ(readFile(folders.target / "act/act_a.dds"), GetParam().target);
    EXPECT_EQ(readFile(folders.target / "fx/fire02.dds"), "frame 2");
}

// The last argument turns a row's name into the test's name, so names in the table must be unique
// and made of letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(CopyJob, ExistingTarget, testing::ValuesIn(kExistingTargets),
    [](const testing::TestParamInfo<ExistingTargetCase> &row) { return std::string(row.param.name); });

TEST_F(CopyJob, NothingMissingWritesNoReport)
{
    writeFile(folders.work / "No_Textur.txt", "from an earlier run");
    std::filesystem::remove(folders.models / "m1.ogf");
    std::filesystem::remove(folders.models / "sub/m2.ogf");
    // The one name left is on the list of originals, so it is neither copied nor missing.
    writeFile(folders.models / "m3.ogf", modelNaming({"orig\\exact"}));
    ASSERT_TRUE(run().complete());
    // A job with nothing missing does not remove or empty an older report, so finding the file
    // does not mean that the last job wrote it.
    EXPECT_EQ(readFile(folders.work / "No_Textur.txt"), "from an earlier run");
    EXPECT_TRUE(form.opened.empty()); // nothing copied: no textures folder to open
}

// How a copied texture was changed in the target before the next copy: its
// time cut to 2 s as FAT keeps times, or moved 3 s either way, its bytes kept.
enum class TargetChange {
    None,
    Size,
    Time,
    TimeCutToTwoSeconds,
    TimeThreeSecondsEarlier,
    TimeThreeSecondsLater,
    ReadOnly
};

// One row changes act_a.dds in the target after a first copy and says what a second job must make
// of it.
struct UpdateCase {
    const char *name;
    TargetChange change;
    DifferingTargets differing;
    const JobKind *kind;
    const char *after; // the changed target after the second job
    // No value where the job was not asked to replace, which is not the same as 0, asked but
    // nothing replaced.
    std::optional<int> updated;
    int failed;
    std::size_t differingLeft = 0; // left as they are, differing from their sources
};

// The time rows fence in the tolerance: a time cut to an even second, less than 2 s off, counts as
// the same, while 3 s off in either direction counts as changed. The dry run has to judge by the
// same rule, and it gives the number it would update while the file keeps its bytes.
const UpdateCase kUpdates[] = {
    {"SameFileStays", TargetChange::None, DifferingTargets::Replace, &kCopyJob, "image a", 0, 0},
    {"ChangedSizeIsReplaced", TargetChange::Size, DifferingTargets::Replace, &kCopyJob, "image a", 1, 0},
    {"ChangedTimeIsReplaced", TargetChange::Time, DifferingTargets::Replace, &kCopyJob, "image a", 1, 0},
    {"TimeCutByACoarserFileSystemStays", TargetChange::TimeCutToTwoSeconds, DifferingTargets::Replace, &kCopyJob,
        "image a", 0, 0},
    {"TimeThreeSecondsEarlierIsReplaced", TargetChange::TimeThreeSecondsEarlier, DifferingTargets::Replace, &kCopyJob,
        "image a", 1, 0},
    {"TimeThreeSecondsLaterIsReplaced", TargetChange::TimeThreeSecondsLater, DifferingTargets::Replace, &kCopyJob,
        "image a", 1, 0},
    {"DryRunFindsACutTimeTheSame", TargetChange::TimeCutToTwoSeconds, DifferingTargets::Replace, &kDryRunJob, "image a",
        0, 0},
    {"ChangedSizeStaysWithoutUpdate", TargetChange::Size, DifferingTargets::Keep, &kCopyJob, "edited by hand",
        std::nullopt, 0, 1},
    {"ReadOnlyTargetFailsAndStays", TargetChange::ReadOnly, DifferingTargets::Replace, &kCopyJob, "edited by hand", 0,
        1},
    {"DryRunOnlyTells", TargetChange::Size, DifferingTargets::Replace, &kDryRunJob, "edited by hand", 1, 0},
};

class UpdatingCopy : public CopyJob, public testing::WithParamInterface<UpdateCase> {
protected:
    void change(const std::filesystem::path &target)
    {
        using namespace std::chrono;
        // The times set below are measured from the source and not from the copy, as the source is
        // what the next job compares with.
        const file_clock::time_point source = std::filesystem::last_write_time(folders.source / "act/act_a.dds");
        switch (GetParam().change) {
        case TargetChange::None:
            return;
        case TargetChange::Time:
            // Writing also sets a new time, so the time is put an hour back afterwards. Size alone
            // would let this file pass; the other bytes show in the end whether it was replaced.
            writeFile(target, "IMAGE A"); // the same size
            std::filesystem::last_write_time(target, source - hours(1));
            return;
        case TargetChange::TimeCutToTwoSeconds: {
            // Whole seconds first, then down to an even one, counted on the system clock: a source
            // time of 1001.7 s becomes 1001 and then 1000, which is 1.7 s early. A time of 1000.4
            // s just loses its fraction.
            const sys_seconds whole = floor<seconds>(file_clock::to_sys(source));
            std::filesystem::last_write_time(target, file_clock::from_sys(whole - whole.time_since_epoch() % 2));
            return;
        }
        // Here and in the next case the bytes stay as copied, so the content looks right whether
        // or not the file is replaced; the count of updated files is what tells.
        case TargetChange::TimeThreeSecondsEarlier:
            std::filesystem::last_write_time(target, source - seconds(3));
            return;
        case TargetChange::TimeThreeSecondsLater:
            std::filesystem::last_write_time(target, source + seconds(3));
            return;
        // These two share the new content and leave the switch by break, not return, so that the
        // read-only case can go on to the step below. The write must come before the permission is
        // taken away.
        case TargetChange::Size:
        case TargetChange::ReadOnly:
            writeFile(target, "edited by hand");
            break;
        }
        if (GetParam().change == TargetChange::ReadOnly)
            std::filesystem::permissions(target,
                std::filesystem::perms::owner_write | std::filesystem::perms::group_write
                    | std::filesystem::perms::others_write,
                std::filesystem::perm_options::remove);
    }
};

// Nine files lie in the target after the first run. The second job puts the changed one under
// updated, failed or differing, or under none of them, and the others must all be present: 9 when
// nothing is to be done, otherwise 8.
TEST_P(UpdatingCopy, ReplacesOnlyDifferingWritableTargets)
{
    const UpdateCase &update = GetParam();
    const JobReport first = run();
    ASSERT_TRUE(first.complete()) << describe(first.error);
    const std::filesystem::path changed = folders.target / "act/act_a.dds";
    change(changed);
    // Counted after the change and before the second job, so a temporary file left behind by a
    // replaced or a failed copy would show as one too many.
    const std::size_t files = filesBelow(folders.target).size();
    const JobReport again = run(BumpMaps::Skip, update.differing, *update.kind);
    // finished() and not complete(): the row with the read-only target ends with a problem
    // although the job ran to its end.
    ASSERT_TRUE(again.finished()) << describe(again.error);
    EXPECT_EQ(readFile(changed), update.after);
    EXPECT_EQ(copyPart(again).updatedFiles, update.updated);
    EXPECT_EQ(copyPart(again).failedFiles, update.failed);
    // Replacing a file does not count as copying it; copiedFiles is for files the target did not
    // have.
    EXPECT_EQ(copyPart(again).copiedFiles, 0);
    EXPECT_EQ(copyPart(again).differing.size(), update.differingLeft);
    EXPECT_EQ(copyPart(again).presentFiles,
        copyPart(first).copiedFiles - update.updated.value_or(0) - update.failed
            - static_cast<int>(update.differingLeft));
    EXPECT_EQ(filesBelow(folders.target).size(), files); // no temporary left beside it
    if (update.failed) {
        ASSERT_EQ(again.problems.size(), 1u);
        const std::filesystem::path named = folders.target / "act" / "act_a.dds";
        // Just the beginning is compared, since the system's own reason follows the colon and
        // differs between systems.
        EXPECT_TRUE(describe(again.problems[0]).starts_with("Cannot write " + pathText(named) + ": "))
            << describe(again.problems[0]);
    }
    // Windows does not delete a read-only file, so the permission is given back before the test's
    // folders are cleared away.
    std::filesystem::permissions(changed, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

INSTANTIATE_TEST_SUITE_P(CopyJob, UpdatingCopy, testing::ValuesIn(kUpdates),
    [](const testing::TestParamInfo<UpdateCase> &row) { return std::string(row.param.name); });

// Replacing compares times as well as sizes, so an updated file must end up with a time that
// matches its source. If it kept the time of writing, every later job would replace it again.
TEST_F(CopyJob, AnUpdatedCopyIsTheSameToTheNextOne)
{
    ASSERT_TRUE(run().complete());
    writeFile(folders.target / "act/act_a.dds", "edited by hand");
    ASSERT_EQ(copyPart(run(BumpMaps::Skip, DifferingTargets::Replace)).updatedFiles, 1);
    const JobReport again = run(BumpMaps::Skip, DifferingTargets::Replace);
    EXPECT_EQ(copyPart(again).updatedFiles, 0);
    EXPECT_EQ(copyPart(again).copiedFiles, 0);
}

TEST_F(CopyJob, ADryRunPlansTheUpdate)
{
    ASSERT_TRUE(run().complete());
    writeFile(folders.target / "act/act_a.dds", "edited by hand");
    const JobReport plan = run(BumpMaps::Skip, DifferingTargets::Replace, kDryRunJob);
    const auto planned = std::find_if(copyPart(plan).plan.begin(), copyPart(plan).plan.end(),
        [](const PlannedFile &file) { return file.file.relative == std::filesystem::path("act/act_a.dds"); });
    ASSERT_NE(planned, copyPart(plan).plan.end());
    EXPECT_EQ(planned->state, PlannedFile::State::ToUpdate);
    // The other eight files are present already, so the 7 bytes of the one update are all there is
    // to write. Bytes of an update count just like those of a new file.
    EXPECT_EQ(copyPart(plan).bytesToCopy, std::string("image a").size());
}

enum class SourcePath { Same, ThroughALink };

class CopyOntoItself : public CopyJob, public testing::WithParamInterface<SourcePath> { };

// Source and target are made one folder, named by the same path or through a link. Comparing the
// paths as text would miss the second case.
TEST_P(CopyOntoItself, IsRefusedAndTouchesNothing)
{
    // Moves the textures to where the copy would put them, so the target exists and is full before
    // the job starts.
    std::filesystem::rename(folders.source, folders.target);
    std::filesystem::path source = folders.target;
    if (GetParam() == SourcePath::ThroughALink) {
        std::error_code linked;
        std::filesystem::create_directory_symlink(folders.target, folders.root / "link", linked);
        // Skips instead of failing, as making a link may need rights the user lacks; the other row
        // still covers the refusal.
        if (linked)
            GTEST_SKIP() << "this system makes no symbolic links here (Wine as root): " << linked.message();
        source = folders.root / "link";
    }
    const Files before = filesBelow(folders.work);
    clltr job = folders.job();
    job.SourceTexturesDir = source;
    // The check is asked on its own first, then the whole job, which has to give the same refusal.
    EXPECT_EQ(faultName(copyJobError(job)), "SourceIsTarget");
    const JobReport result = CopyTextures(form, job);
    EXPECT_EQ(faultName(result.error), "SourceIsTarget");
    // The message names the folder as it was given, the link and not what it leads to, so the user
    // recognises it.
    EXPECT_NE(describe(result.error).find(pathText(source)), std::string::npos) << describe(result.error);
    EXPECT_EQ(filesBelow(folders.work), before);
}

INSTANTIATE_TEST_SUITE_P(CopyJob, CopyOntoItself, testing::Values(SourcePath::Same, SourcePath::ThroughALink),
    [](const testing::TestParamInfo<SourcePath> &row) {
        return row.param == SourcePath::Same ? "SamePath" : "ThroughALink";
    });

// The source is fine: the target is named, as what could not be written;
// the dry run foresees it the same way.
TEST_F(CopyJob, BlockedTargetIsNamedAndTheJobGoesOn)
{
    // A plain file takes the place of the folder act, so the three textures below it cannot be
    // written while those in fx and ui can.
    writeFile(folders.target / "act", "a file where a folder must go");
    // The dry run goes before the copy, so both meet the same blocked folder, and their problems
    // are then compared one by one, in order and wording.
    const JobReport foreseen = run(BumpMaps::Skip, DifferingTargets::Keep, kDryRunJob);
    const JobReport result = run();
    ASSERT_TRUE(foreseen.finished()) << describe(foreseen.error);
    EXPECT_EQ(copyPart(foreseen).failedFiles, 3);
    ASSERT_EQ(foreseen.problems.size(), 3u);
    // The number of problems in the copy is not checked until further down, so at() is used: with
    // too few it throws instead of reading past the end.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(describe(foreseen.problems[i]), describe(result.problems.at(i)));
    ASSERT_TRUE(result.finished()) << describe(result.error);
    ASSERT_EQ(result.problems.size(), 3u); // act_a, Act_Mixed, act_b
    EXPECT_EQ(copyPart(result).failedFiles, 3);
    for (const Problem &problem : result.problems)
        EXPECT_EQ(problem.kind, Problem::Kind::BlockedTarget);
    EXPECT_EQ(result.problems[1].path, folders.target / "act" / "act_a.dds"); // sorted: "Act_Mixed" first
    EXPECT_TRUE(describe(result.problems[1])
                    .starts_with("Cannot write " + pathText(folders.target / "act" / "act_a.dds") + ": "))
        << describe(result.problems[1]);
    EXPECT_EQ(readFile(folders.target / "fx/fire03.dds"), "frame 3");
    // A texture that was found but could not be written is a problem and not a missing name, so it
    // must stay out of the report, which this run does write for the names that are missing.
    EXPECT_EQ(readFile(folders.work / "No_Textur.txt").find("act_a"), std::string::npos);
}

struct RefusedCopy {
    const char *name;
    // Makes the job impossible, either by changing its settings or by changing the folders on
    // disk.
    std::function<void(clltr &, const JobFolders &)> spoil;
    const char *kind;
};

const RefusedCopy kRefusedCopies[] = {
    {"MissingOrigList", [](clltr &, const JobFolders &f) { std::filesystem::remove(f.work / "OrigTextur.txt"); },
        "MissingOrigList"},
    {"MissingTexturesFolder", [](clltr &job, const JobFolders &f) { job.SourceTexturesDir = f.root / "nowhere"; },
        "MissingFolder"},
    {"TexturesFolderIsAFile",
        [](clltr &job, const JobFolders &f) { job.SourceTexturesDir = f.work / "OrigTextur.txt"; }, "NotAFolder"},
    {"EmptyTexturesFolderName", [](clltr &job, const JobFolders &) { job.SourceTexturesDir.clear(); },
        "EmptyFolderName"},
};

class RefusedCopyJob : public CopyJob, public testing::WithParamInterface<RefusedCopy> { };

// A refusal has to come before any work: the same fault from the check and from the job, no target
// folder made, nothing opened, and the form not left locked.
TEST_P(RefusedCopyJob, WritesNothing)
{
    clltr job = folders.job();
    GetParam().spoil(job, folders);
    // Taken after spoil, which may itself delete a file in the work folder; taken earlier, that
    // would look like something the job did.
    const Files before = filesBelow(folders.work);
    EXPECT_EQ(faultName(copyJobError(job)), GetParam().kind);
    const JobReport result = CopyTextures(form, job);
    EXPECT_EQ(faultName(result.error), GetParam().kind);
    EXPECT_FALSE(describe(result.error).empty());
    EXPECT_EQ(filesBelow(folders.work), before);
    EXPECT_FALSE(std::filesystem::exists(folders.target));
    EXPECT_TRUE(form.opened.empty());
    EXPECT_FALSE(form.locked);
}

INSTANTIATE_TEST_SUITE_P(CopyJob, RefusedCopyJob, testing::ValuesIn(kRefusedCopies),
    [](const testing::TestParamInfo<RefusedCopy> &row) { return std::string(row.param.name); });

TEST_F(CopyJob, MissingOrigListIsNamedInTheMessage)
{
    std::filesystem::remove(folders.work / "OrigTextur.txt");
    const JobReport result = run();
    EXPECT_EQ(faultName(result.error), "MissingOrigList");
    EXPECT_NE(describe(result.error).find("OrigTextur.txt"), std::string::npos) << describe(result.error);
}

// A frame found nowhere is left out and told, once per sequence, with the
// model that reached the sequence; No_Textur.txt holds the models' own names only.
struct MissingFramesCase {
    const char *name;
    Files source;
    std::string origList;
    std::vector<std::pair<std::string, std::vector<std::string>>> models; // path, names
    std::vector<std::string> told; // "model | sequence | frame", in the order met
    // Counts frames, not entries in told: when two sequences both lack fx\gone there are two
    // entries and the count is 1.
    int distinctFrames;
    std::string missingReport; // empty: none written
};

// A frame counts as found if the source has it, if the list of originals names it, or if a bare
// name has its file beside the sequence. A bare name found nowhere is told as written, fire9 and
// not fx\fire9. A nested sequence is told under its own path, but with the model that led to the
// outer one.
const MissingFramesCase kMissingFrames[] = {
    {"AbsentFrameIsTold", {{"fx/fire.seq", "2\r\nfx\\fire1\r\nfx\\fire2\r\n"}, {"fx/fire1.dds", "1"}}, "",
        {{"m.ogf", {"fx\\fire"}}}, {"m.ogf | fx/fire.seq | fx\\fire2"}, 1, ""},
    {"OriginalFrameIsFound", {{"fx/fire.seq", "2\r\nfx\\fire1\r\nfx\\fire2\r\n"}, {"fx/fire1.dds", "1"}},
        "fx\\fire2\r\n", {{"m.ogf", {"fx\\fire"}}}, {}, 0, ""},
    {"FrameBesideTheSequenceIsFound", {{"fx/fire.seq", "1\r\nfire1\r\n"}, {"fx/fire1.dds", "1"}}, "",
        {{"m.ogf", {"fx\\fire"}}}, {}, 0, ""},
    {"BareFrameFoundNowhereIsToldByItsBareName", {{"fx/fire.seq", "1\r\nfire9\r\n"}}, "", {{"m.ogf", {"fx\\fire"}}},
        {"m.ogf | fx/fire.seq | fire9"}, 1, ""},
    {"NestedSequenceIsToldWithTheModelThatReachedTheOuter",
        {{"fx/outer.seq", "1\r\nfx\\inner\r\n"}, {"fx/inner.seq", "1\r\nfx\\gone\r\n"}}, "",
        {{"a.ogf", {"fx\\other"}}, {"b.ogf", {"fx\\outer"}}}, {"b.ogf | fx/inner.seq | fx\\gone"}, 1,
        kMissingReportHeading + missingBlock(1, "a.ogf", {"fx\\other"})},
    {"OneFrameInTwoSequencesIsToldForEachAndCountedOnce",
        {{"fx/a.seq", "1\r\nfx\\gone\r\n"}, {"fx/b.seq", "1\r\nfx\\gone\r\n"}}, "",
        {{"m.ogf", {"fx\\a"}}, {"n.ogf", {"fx\\b", "fx\\a"}}},
        {"m.ogf | fx/a.seq | fx\\gone", "n.ogf | fx/b.seq | fx\\gone"}, 1, ""},
    {"SequenceReachedThroughTwoSpellingsIsReadOnce", {{"fx/fire.seq", "1\r\nfx\\gone\r\n"}}, "",
        {{"m.ogf", {"fx\\fire", "FX\\Fire"}}, {"n.ogf", {"fx\\FIRE"}}}, {"m.ogf | fx/fire.seq | fx\\gone"}, 1, ""},
    {"MissingFrameNamedByAModelTooGoesToTheReportAsTheModelsName", {{"fx/fire.seq", "1\r\nfx\\gone\r\n"}}, "",
        {{"m.ogf", {"fx\\fire", "fx\\gone"}}}, {"m.ogf | fx/fire.seq | fx\\gone"}, 1,
        kMissingReportHeading + missingBlock(1, "m.ogf", {"fx\\gone"})},
};

class MissingFrames : public testing::TestWithParam<MissingFramesCase> { };

// Keeps the order of the report, which is part of what the rows expect. Generic paths give forward
// slashes on Windows too, while the frame keeps the backslashes of the sequence file.
std::vector<std::string> toldFrames(const JobReport &report)
{
    std::vector<std::string> told;
    for (const MissingFrame &frame : copyPart(report).missingFrames)
        told.push_back(
            frame.model.generic_string() + " | " + frame.sequence.generic_string() + " | " + toUtf8(frame.frame));
    return told;
}

TEST_P(MissingFrames, AreToldAndCountedButNeverReportedAsNames)
{
    const MissingFramesCase &c = GetParam();
    for (const JobKind *kind : {&kDryRunJob, &kCopyJob}) {
        // New folders for each kind, so the copy does not start from anything the dry run may have
        // left.
        JobFolders folders;
        folders.lay(c.origList, c.source, c.models);
        RecordingForm form;
        const JobReport result = CopyTextures(form, folders.job(*kind));
        // complete() holds even where frames are missing: they are told, but they are not
        // problems.
        ASSERT_TRUE(result.complete()) << kind->name << ": " << describe(result.error);
        EXPECT_EQ(toldFrames(result), c.told) << kind->name;
        EXPECT_EQ(copyPart(result).missingFrameNames, c.distinctFrames) << kind->name;
        const std::filesystem::path report = folders.work / "No_Textur.txt";
        if (kind == &kCopyJob && c.missingReport.empty()) {
            EXPECT_FALSE(std::filesystem::exists(report));
        } else if (kind == &kCopyJob) {
            EXPECT_EQ(readFile(report), c.missingReport);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CopyJob, MissingFrames, testing::ValuesIn(kMissingFrames),
    [](const testing::TestParamInfo<MissingFramesCase> &row) { return std::string(row.param.name); });

// Text files that begin with the UTF-8 mark: read when they are UTF-8; when
// not, a list of original textures stops the job before any work, naming the
// file and its first bad line, and a sequence is a problem naming both, its
// frames not guessed.
struct MarkedTextCase {
    const char *name;
    std::string origList;
    std::string sequence;
    std::string failingFile; // empty: the job finishes
    std::size_t badLine;
    Files copied;
};

const std::string kMark = "\xEF\xBB\xBF";

const MarkedTextCase kMarkedTexts[] = {
    {"ValidFilesAreRead", kMark + "fx\\orig\r\n", kMark + "2\r\nfx\\f1\r\nfx\\orig\r\n", "", 0,
        {{"fx/anim.seq", kMark + "2\r\nfx\\f1\r\nfx\\orig\r\n"}, {"fx/f1.dds", "f1"}}},
    {"OrigListNotUtf8StopsTheJob", kMark + "fx\\orig\r\nfx\\\xE0\r\n", "1\r\nfx\\f1\r\n", "OrigTextur.txt", 2, {}},
    {"SequenceNotUtf8IsAProblem", "fx\\orig\r\n", kMark + "2\r\nfx\\f1\r\n\xC3\r\n", "anim.seq", 3,
        {{"fx/anim.seq", kMark + "2\r\nfx\\f1\r\n\xC3\r\n"}}},
};

class MarkedTexts : public testing::TestWithParam<MarkedTextCase> { };

TEST_P(MarkedTexts, AreReadOrRefusedByLine)
{
    const MarkedTextCase &c = GetParam();
    JobFolders folders;
    writeFile(folders.work / "OrigTextur.txt", c.origList);
    writeFile(folders.source / "fx/anim.seq", c.sequence);
    writeFile(folders.source / "fx/f1.dds", "f1");
    writeFile(folders.models / "m.ogf", modelNaming({"fx\\anim"}));
    RecordingForm form;
    const JobReport result = CopyTextures(form, folders.job());
    const std::string line = std::to_string(c.badLine);
    // A bad list ends the job with an error before a target folder or a report is made. Going on
    // would mean judging every texture against a list that was not fully read.
    if (c.failingFile == "OrigTextur.txt") {
        EXPECT_EQ(faultName(result.error), "NotUtf8");
        EXPECT_EQ(faultPath(result.error), folders.work / "OrigTextur.txt");
        EXPECT_NE(describe(result.error).find("line " + line), std::string::npos) << describe(result.error);
        EXPECT_FALSE(std::filesystem::exists(folders.target));
        EXPECT_FALSE(std::filesystem::exists(folders.work / "No_Textur.txt"));
        return;
    }
    ASSERT_TRUE(result.finished()) << describe(result.error);
    EXPECT_EQ(filesBelow(folders.target), c.copied);
    // The model's one name, fx\anim, is found in all rows that get here, even when the sequence
    // cannot be read, so there is nothing to report.
    EXPECT_FALSE(std::filesystem::exists(folders.work / "No_Textur.txt"));
    if (c.failingFile.empty()) {
        EXPECT_TRUE(result.complete());
        return;
    }
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].kind, Problem::Kind::UnreadableSequence);
    EXPECT_EQ(result.problems[0].path, folders.source / "fx" / c.failingFile);
    EXPECT_NE(describe(result.problems[0]).find("line " + line), std::string::npos) << describe(result.problems[0]);
    EXPECT_TRUE(copyPart(result).missingFrames.empty()) << "its frames are not guessed";
}

INSTANTIATE_TEST_SUITE_P(CopyJob, MarkedTexts, testing::ValuesIn(kMarkedTexts),
    [](const testing::TestParamInfo<MarkedTextCase> &row) { return std::string(row.param.name); });

// Input that makes the result surely not what was meant is a caution; the
// job goes on as asked, its result and status as they would be.
struct CautionCase {
    const char *name;
    std::string origList;
    Files source;
    // The number is how many lines of the list are affected and the example is the first of them.
    // With neither, the entry reads "no-textures 0 " and keeps its last blank.
    std::vector<std::string> cautions; // "kind lines example"
};

// A dot alone is no extension: act\b.v2 passes, while .DDS and .seq are caught whatever their
// case. In the second row two of three lines hold a slash, which gives "paths 2 act/a". The last
// row has files, but a text and a .png do not count as textures.
const CautionCase kCautions[] = {
    {"NamesAsTheModelsWriteThem", "act\\a\r\nact\\b.v2\r\n", {{"act/a.dds", "a"}}, {}},
    {"LinesWithASlash", "act/a\r\nact\\b\r\nfx/c\r\n", {{"act/a.dds", "a"}}, {"paths 2 act/a"}},
    {"LinesWithAnExtension", "act\\b\r\nact\\a.DDS\r\nfx\\c.seq\r\n", {{"act/a.dds", "a"}}, {"paths 2 act\\a.DDS"}},
    {"TexturesFolderWithoutTextures", "", {{"readme.txt", "r"}, {"act/a.png", "p"}}, {"no-textures 0 "}},
};

class Cautions : public testing::TestWithParam<CautionCase> { };

// Knows two kinds and words whatever is not PathLikeOriginals as no-textures, so a new kind of
// caution needs its own word here.
std::vector<std::string> cautionsOf(const JobReport &report)
{
    std::vector<std::string> told;
    for (const Caution &caution : report.cautions)
        told.push_back(std::string(caution.kind == Caution::Kind::PathLikeOriginals ? "paths " : "no-textures ")
            + std::to_string(caution.lines) + " " + toUtf8(caution.example));
    return told;
}

TEST_P(Cautions, AreToldAndChangeNothingElse)
{
    const CautionCase &c = GetParam();
    for (const JobKind *kind : {&kDryRunJob, &kCopyJob}) {
        JobFolders folders;
        writeFile(folders.work / "OrigTextur.txt", c.origList);
        for (const auto &[path, text] : c.source)
            writeFile(folders.source / path, text);
        writeFile(folders.models / "m.ogf", modelNaming({"act\\a"}));
        RecordingForm form;
        const JobReport result = CopyTextures(form, folders.job(*kind));
        // In the last row act\a is not there to be copied, and the job must still be complete: a
        // caution does not count as a problem.
        ASSERT_TRUE(result.complete()) << kind->name << ": " << describe(result.error);
        EXPECT_EQ(cautionsOf(result), c.cautions) << kind->name;
        for (const Caution &caution : result.cautions)
            EXPECT_NE(Wording().caution(caution).find(pathText(caution.path)), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(CopyJob, Cautions, testing::ValuesIn(kCautions),
    [](const testing::TestParamInfo<CautionCase> &row) { return std::string(row.param.name); });
