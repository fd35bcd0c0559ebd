// Texture descriptors: their reader on well and badly formed bytes, and the
// copy taking each texture file's descriptor and the maps descriptors name.
#include "CopyTextures.h"
#include "copy/TextureDescriptor.h"
#include "support/DescriptorBytes.h"
#include "support/Faults.h"
#include "support/JobFolders.h"
#include "support/ModelBytes.h"
#include "support/RecordingForm.h"
#include "support/TestFiles.h"

#include "platform/Unicode.h"
#include "present/JsonReport.h"
#include "report/CopyPart.h"
#include "text/CodePage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace std::string_literals;
using Files = std::map<std::string, std::string>;
using Reading = TextureDescriptor::Reading;

namespace {

// The detail, bump and normal map names come in the order of ReadingCase's last three fields. The
// rows that add damaged bytes start from this string or from kAllButLast, so the three names must
// still be read from them although the reading is only Partly. It has to be defined before both,
// since objects at namespace scope are initialised in the order they stand.
const std::string kWhole = descriptorNaming({"detail\\stone", "act\\hero_bump", "act\\hero_nmap"});
// The chunks of kWhole before its last (0x819, of one byte).
const std::string kAllButLast = kWhole.substr(0, kWhole.size() - 9);

// One input for the reader with all that must come out of it. An empty expected name means that
// the descriptor gives no such map, whether the name was empty, unusable or never reached.
struct ReadingCase {
    const char *name;
    std::string bytes;
    // Whole and Partly both leave usable names. Not goes with three empty names in each row that
    // expects it.
    Reading reading;
    std::string detail, bump, normal;
};

// A chunk is an eight-byte header, id then size, and its data. In TextWhereChunkIdsShouldBe the
// text's first four bytes, "wpn\", stand where an id would and the next four, "wpn_", where a size
// would, far more than the bytes left, so the names before it are kept and the reading is Partly.
// In AFirstChunkPastTheEndIsNotReadable the 12 bytes are a header and four of the name's 13, so
// nothing whole was read and the reading is Not. Names inside chunks need the s suffix, or their
// closing zero would be lost.
const ReadingCase kReadings[] = {
    {"WholeGivesEveryName", kWhole, Reading::Whole, "detail\\stone", "act\\hero_bump", "act\\hero_nmap"},
    {"BumpModeNoneNamesNoBump", descriptorNaming({"", "act\\hero_bump", "", 1}), Reading::Whole, "", "", ""},
    {"ParallaxBumpIsUsed", descriptorNaming({"", "act\\hero_bump", "", 3}), Reading::Whole, "", "act\\hero_bump", ""},
    {"EmptyNamesNameNothing", descriptorNaming({}), Reading::Whole, "", "", ""},
    {"BytesAfterTheLastWholeChunk", kWhole + "\x19\x08\x00", Reading::Partly, "detail\\stone", "act\\hero_bump",
        "act\\hero_nmap"},
    {"LastChunkRunsPastTheEnd", kAllButLast + descriptorChunk(0x819, "x").substr(0, 8), Reading::Partly,
        "detail\\stone", "act\\hero_bump", "act\\hero_nmap"},
    {"TextWhereChunkIdsShouldBe", kAllButLast + "wpn\\wpn_winchester_bump", Reading::Partly, "detail\\stone",
        "act\\hero_bump", "act\\hero_nmap"},
    {"ANameItsChunkCutsShortIsNotUsed", descriptorChunk(0x818, "act\\hero_nm") + descriptorChunk(0x815, "d\0"s),
        Reading::Partly, "d", "", ""},
    {"ABumpChunkTooShortForItsMode", descriptorChunk(0x817, "\x01\x02"), Reading::Partly, "", "", ""},
    {"TheFirstOfTwoChunksTells", descriptorChunk(0x815, "first\0"s) + descriptorChunk(0x815, "second\0"s),
        Reading::Whole, "first", "", ""},
    {"ACompressedChunkIsPassedOver", descriptorChunk(0x80000818, "act\\hero_nmap\0"s), Reading::Whole, "", "", ""},
    {"UnknownChunksAreSkipped", descriptorChunk(0x1000008, "\x01") + descriptorChunk(0x818, "n\0"s), Reading::Whole, "",
        "", "n"},
    {"EmptyIsNotReadable", "", Reading::Not, "", "", ""},
    {"AHeaderCutShortIsNotReadable", "\x10\x08\x00\x00\x02", Reading::Not, "", "", ""},
    {"AFirstChunkPastTheEndIsNotReadable", descriptorChunk(0x815, "detail\\stone\0"s).substr(0, 12), Reading::Not, "",
        "", ""},
    {"AHugeSizeIsNotReadPast", "\x15\x08\x00\x00\xff\xff\xff\xff" + "abc"s, Reading::Not, "", "", ""},
};

class DescriptorReading : public testing::TestWithParam<ReadingCase> { };

// Each row goes through readTextureDescriptor once, and both the verdict and the names are
// compared, so a damaged row fails if it loses a name read before the damage as well as if it
// invents one.
TEST_P(DescriptorReading, KeepsWhatCanBeRead)
{
    const ReadingCase &c = GetParam();
    // Read from a buffer of its own size, so that a read past its end is a fault the sanitizers see.
    const std::unique_ptr<char[]> exact(new char[c.bytes.size()]);
    // No terminating zero is copied, so the reader has only the length of the view to tell it
    // where to stop. For the empty row this copies nothing and the view has length 0.
    std::copy(c.bytes.begin(), c.bytes.end(), exact.get());
    const TextureDescriptor descriptor = readTextureDescriptor(std::string_view(exact.get(), c.bytes.size()));
    EXPECT_EQ(descriptor.reading, c.reading);
    // The names are checked for rows that are Not readable too: they must be empty there, not left
    // half filled.
    EXPECT_EQ(descriptor.detail, c.detail);
    EXPECT_EQ(descriptor.bump, c.bump);
    EXPECT_EQ(descriptor.normal, c.normal);
}

// GoogleTest wants each parameter's name to be unique and made of letters and digits, so a new
// row's name must keep to that.
INSTANTIATE_TEST_SUITE_P(Descriptors, DescriptorReading, testing::ValuesIn(kReadings),
    [](const testing::TestParamInfo<ReadingCase> &row) { return std::string(row.param.name); });

// A tree of textures and models, copied (and planned) with descriptors.
struct CopyCase {
    const char *name;
    // Paths below the source folder, with the bytes each file holds.
    Files source;
    std::vector<std::pair<std::string, std::vector<std::string>>> models; // path, names
    BumpMaps bump;
    // The order matters: the dry run's plan is compared with this as a list. It goes by byte
    // value, so "act/hero_bump#.dds" stands before "act/hero_bump.dds" and "act/A.THM" before
    // "act/a.dds".
    std::vector<std::string> copied; // below textures/, by path
    std::vector<std::string> told; // "model | descriptor | map", in the order met
    // Counts names, not lines of told: "gone" missing for both a.thm and b.thm gives two lines but
    // 1 here, while "gone_bump" and "gone_bump#" are two names and give 2.
    int distinctMaps;
    // The text of the list of original textures. A map named there counts as found though no file
    // has it, as "orig\detail" shows; the rows that leave it out have an empty list.
    std::string origList = {};
};

const std::string kHero = descriptorNaming({"detail\\stone", "act\\hero_bump", "act\\hero_nmap"});
// Shared by two rows that differ only in BumpMaps. With Skip, neither the named bump map nor the
// guessed "act/bandit_bump.dds" is taken; with Include both are, along with the "#" variant and
// the named map's own descriptor.
const Files kHeroTree{{"act/bandit.dds", "bandit"}, {"act/bandit.thm", kHero}, {"detail/stone.dds", "stone"},
    {"act/hero_bump.dds", "bump"}, {"act/hero_bump.thm", descriptorNaming({})}, {"act/hero_bump#.dds", "bump#"},
    {"act/hero_nmap.dds", "nmap"}, {"act/bandit_bump.dds", "guessed bump"}};

// The last row follows the longest chain: the model names fx\fire, found as fire.seq with
// fire.thm; its frame fire1.dds has fire1.thm, which names fx\glow; that is again a sequence,
// whose frame is glow1.dds. In the row with "gone\detail", n.ogf names "a" twice, yet the missing
// map is told once, with n.ogf and not with m.ogf, which never reached it.
const CopyCase kCopies[] = {
    {"ADescriptorGoesWithItsImage", {{"a.dds", "a"}, {"a.thm", descriptorNaming({})}, {"b.thm", "unused"}},
        {{"m.ogf", {"a"}}}, BumpMaps::Skip, {"a.dds", "a.thm"}, {}, 0},
    {"ADescriptorIsFoundInAnyLetterCase", {{"act/a.dds", "a"}, {"act/A.THM", descriptorNaming({})}},
        {{"m.ogf", {"act\\a"}}}, BumpMaps::Skip, {"act/A.THM", "act/a.dds"}, {}, 0},
    {"DetailAndNormalMapsAlways", kHeroTree, {{"m.ogf", {"act\\bandit"}}}, BumpMaps::Skip,
        {"act/bandit.dds", "act/bandit.thm", "act/hero_nmap.dds", "detail/stone.dds"}, {}, 0},
    {"TheNamedBumpMapBesideTheGuessedOneWithBumps", kHeroTree, {{"m.ogf", {"act\\bandit"}}}, BumpMaps::Include,
        {"act/bandit.dds", "act/bandit.thm", "act/bandit_bump.dds", "act/hero_bump#.dds", "act/hero_bump.dds",
            "act/hero_bump.thm", "act/hero_nmap.dds", "detail/stone.dds"},
        {}, 0},
    {"ADescriptorNamingItself", {{"a.dds", "a"}, {"a.thm", descriptorNaming({"a", "a", "a"})}}, {{"m.ogf", {"a"}}},
        BumpMaps::Skip, {"a.dds", "a.thm"}, {}, 0},
    {"AMissingMapIsToldWithTheModelThatReachedIt",
        {{"a.dds", "a"}, {"a.thm", descriptorNaming({"gone\\detail", "", ""})}},
        {{"m.ogf", {"x"}}, {"n.ogf", {"a", "a"}}}, BumpMaps::Skip, {"a.dds", "a.thm"}, {"n.ogf | a.thm | gone\\detail"},
        1},
    {"AnOriginalMapIsFound", {{"a.dds", "a"}, {"a.thm", descriptorNaming({"orig\\detail", "", ""})}},
        {{"m.ogf", {"a"}}}, BumpMaps::Skip, {"a.dds", "a.thm"}, {}, 0, "orig\\detail\r\n"},
    {"OneMapMissingForTwoDescriptorsIsToldForEachAndCountedOnce",
        {{"a.dds", "a"}, {"a.thm", descriptorNaming({"gone", "", ""})}, {"b.dds", "b"},
            {"b.thm", descriptorNaming({"", "", "gone"})}},
        {{"m.ogf", {"a", "b"}}}, BumpMaps::Skip, {"a.dds", "a.thm", "b.dds", "b.thm"},
        {"m.ogf | a.thm | gone", "m.ogf | b.thm | gone"}, 1},
    {"ANamedBumpMapIsLookedForOnlyWithBumps", {{"a.dds", "a"}, {"a.thm", descriptorNaming({"", "gone_bump", ""})}},
        {{"m.ogf", {"a"}}}, BumpMaps::Skip, {"a.dds", "a.thm"}, {}, 0},
    {"ANamedBumpMapAndItsVariantFoundNowhereAreTold",
        {{"a.dds", "a"}, {"a.thm", descriptorNaming({"", "gone_bump", ""})}}, {{"m.ogf", {"a"}}}, BumpMaps::Include,
        {"a.dds", "a.thm"}, {"m.ogf | a.thm | gone_bump", "m.ogf | a.thm | gone_bump#"}, 2},
    {"FramesAndMapsHaveDescriptorsToo",
        {{"fx/fire.seq", "1\r\nfx\\fire1\r\n"}, {"fx/fire.thm", descriptorNaming({})}, {"fx/fire1.dds", "1"},
            {"fx/fire1.thm", descriptorNaming({"fx\\glow", "", ""})}, {"fx/glow.seq", "1\r\nfx\\glow1\r\n"},
            {"fx/glow1.dds", "g"}},
        {{"m.ogf", {"fx\\fire"}}}, BumpMaps::Skip,
        {"fx/fire.seq", "fx/fire.thm", "fx/fire1.dds", "fx/fire1.thm", "fx/glow.seq", "fx/glow1.dds"}, {}, 0},
};

class DescriptorCopy : public testing::TestWithParam<CopyCase> { };

// Flattens each missing map to one line in the form CopyCase::told uses, keeping the report's
// order, so that a wrong order fails as well.
std::vector<std::string> toldMaps(const JobReport &report)
{
    std::vector<std::string> told;
    for (const MissingMap &map : copyPart(report).missingMaps)
        told.push_back(map.model.generic_string() + " | " + map.descriptor.generic_string() + " | " + toUtf8(map.map));
    return told;
}

std::vector<std::string> plannedPaths(const JobReport &report)
{
    std::vector<std::string> paths;
    for (const PlannedFile &file : copyPart(report).plan)
        paths.push_back(file.file.relative.generic_string());
    return paths;
}

// Every row runs twice, as a dry run and as a copy, and both must tell the same missing maps and
// the same count. Only then do they part: the dry run is judged by its plan, the copy by the files
// in the target.
TEST_P(DescriptorCopy, TakesDescriptorsAndTheMapsTheyName)
{
    const CopyCase &c = GetParam();
    for (const JobKind *kind : {&kDryRunJob, &kCopyJob}) {
        // Made anew for each kind of job, so that the copy starts from an empty target whatever
        // the dry run did.
        JobFolders folders;
        folders.lay(c.origList, c.source, c.models);
        clltr job = folders.job(*kind);
        job.Bump = c.bump;
        job.Descriptors = DescriptorFiles::Include;
        RecordingForm form;
        const JobReport result = CopyTextures(form, job);
        ASSERT_TRUE(result.complete()) << kind->name << ": " << describe(result.error);
        // A map found nowhere is not a problem of the job: it is told in missingMaps alone, so
        // this holds for the rows with missing maps too.
        EXPECT_TRUE(result.problems.empty()) << kind->name;
        EXPECT_EQ(toldMaps(result), c.told) << kind->name;
        EXPECT_EQ(copyPart(result).missingMapNames, c.distinctMaps) << kind->name;
        if (kind == &kDryRunJob) {
            EXPECT_EQ(plannedPaths(result), c.copied);
            continue;
        }
        // The expected contents are read back from the source, so the comparison covers the bytes
        // of each copy, and a file copied beyond those listed fails it as well.
        Files expected;
        for (const std::string &path : c.copied)
            expected[path] = readFile(folders.source / path);
        EXPECT_EQ(filesBelow(folders.target), expected);
        // The maps are never the models' names: those found nowhere stay out of the report.
        const bool modelNameMissing = c.models.front().second.front() == "x";
        // The name "x" is a convention of kCopies: a row whose first model starts with it has no
        // such texture in its source. A new row with a missing model name must follow it, or this
        // check expects no list.
        EXPECT_EQ(std::filesystem::exists(folders.work / "No_Textur.txt"), modelNameMissing);
    }
}

INSTANTIATE_TEST_SUITE_P(Descriptors, DescriptorCopy, testing::ValuesIn(kCopies),
    [](const testing::TestParamInfo<CopyCase> &row) { return std::string(row.param.name); });

class Descriptors : public testing::Test {
protected:
    JobFolders folders;

    void SetUp() override
    {
        writeFile(folders.work / "OrigTextur.txt", "");
        writeFile(folders.source / "a.dds", "a");
        writeFile(folders.source / "a.thm", descriptorNaming({"d", "", ""}));
        writeFile(folders.source / "d.dds", "d");
        writeFile(folders.models / "m.ogf", modelNaming({"a"}));
    }

    // May be called more than once in a test: the folders stay, so a later run meets what an
    // earlier one left in the target.
    JobReport run(DescriptorFiles descriptors, DifferingTargets differing = DifferingTargets::Keep)
    {
        clltr job = folders.job();
        job.Descriptors = descriptors;
        job.Differing = differing;
        job.Details = Detail::PerName;
        RecordingForm form;
        return CopyTextures(form, job);
    }
};

TEST_F(Descriptors, WithoutTheOptionNoneIsTakenAndNoMapCounted)
{
    const JobReport result = run(DescriptorFiles::Skip);
    EXPECT_EQ(filesBelow(folders.target), (Files{{"a.dds", "a"}}));
    // No value, rather than 0: a job that did not look for maps must not claim that none is
    // missing.
    EXPECT_EQ(copyPart(result).missingMapNames, std::nullopt);
    ASSERT_EQ(copyPart(result).textures.size(), 1u);
    EXPECT_FALSE(copyPart(result).textures[0].descriptor);
}

TEST_F(Descriptors, EachNameGivesItsDescriptorAndTheFatesOfItsMaps)
{
    // Replaces the descriptor from SetUp. The bump name is left empty, so the entry must hold two
    // maps and not three, the detail map before the normal one.
    writeFile(folders.source / "a.thm", descriptorNaming({"d", "", "gone"}));
    const JobReport result = run(DescriptorFiles::Include);
    ASSERT_EQ(copyPart(result).textures.size(), 1u);
    const std::optional<DescriptorEntry> &descriptor = copyPart(result).textures[0].descriptor;
    ASSERT_TRUE(descriptor);
    EXPECT_EQ(descriptor->file, "a.thm");
    EXPECT_EQ(descriptor->state, TextureState::Copied);
    ASSERT_EQ(descriptor->maps.size(), 2u);
    EXPECT_EQ(descriptor->maps[0].role, MapRole::Detail);
    EXPECT_EQ(descriptor->maps[0].name, u"d");
    EXPECT_EQ(descriptor->maps[0].state, TextureState::Copied);
    EXPECT_EQ(descriptor->maps[0].file, "d.dds");
    EXPECT_EQ(descriptor->maps[1].role, MapRole::Normal);
    EXPECT_EQ(descriptor->maps[1].state, TextureState::Missing);
}

// The order of the two runs matters. The first keeps the older a.thm but copies a.dds and d.dds,
// so the second finds those two already equal and replaces just the descriptor, which is why
// updatedFiles is 1.
TEST_F(Descriptors, ADifferingCopyIsKeptOrReplacedAsAnImageIs)
{
    writeFile(folders.target / "a.thm", "an older, longer descriptor");
    const JobReport kept = run(DescriptorFiles::Include);
    EXPECT_EQ(copyPart(kept).differing, std::vector<std::filesystem::path>{"a.thm"});
    EXPECT_EQ(readFile(folders.target / "a.thm"), "an older, longer descriptor");
    const JobReport replaced = run(DescriptorFiles::Include, DifferingTargets::Replace);
    EXPECT_EQ(copyPart(replaced).updatedFiles, 1);
    EXPECT_EQ(readFile(folders.target / "a.thm"), readFile(folders.source / "a.thm"));
}

// The empty a.thm is still copied beside its image, but as no name can be read from it, d.dds is
// not taken. The second model, naming "b", shows that the job carries on after the problem.
TEST_F(Descriptors, AnUnreadableDescriptorIsAProblemAndTheJobGoesOn)
{
    writeFile(folders.source / "a.thm", "");
    writeFile(folders.source / "b.dds", "b");
    writeFile(folders.models / "n.ogf", modelNaming({"b"}));
    const JobReport result = run(DescriptorFiles::Include);
    ASSERT_TRUE(result.finished()) << describe(result.error);
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].kind, Problem::Kind::UnreadableDescriptor);
    EXPECT_EQ(result.problems[0].path, folders.source / "a.thm");
    EXPECT_EQ(result.problems[0].reason, "it holds no whole chunk");
    EXPECT_EQ(filesBelow(folders.target), (Files{{"a.dds", "a"}, {"a.thm", ""}, {"b.dds", "b"}}));
}

// The entry is built by hand, without a job, to cover the five states at once: Copied and Present
// both come out as "file", and a map without a file gets no "file" key at all.
TEST(DescriptorJson, GivesTheDescriptorAndEachMapWithItsFate)
{
    TextureEntry texture{u"act\\a", TextureState::Copied, "act/a.dds", std::nullopt};
    texture.descriptor = DescriptorEntry{"act/a.thm", TextureState::Present,
        {{MapRole::Detail, u"detail\\stone", TextureState::Copied, "detail/stone.dds"},
            {MapRole::Bump, u"act\\b_bump", TextureState::Original, {}},
            {MapRole::BumpVariant, u"act\\b_bump#", TextureState::Missing, {}},
            {MapRole::Normal, u"fx\\n", TextureState::Failed, "fx/n.seq"}}};
    // In the raw string the doubled backslashes are JSON's own escapes, so "act\\a" parses to the
    // same single backslash as the C++ literal above.
    const nlohmann::ordered_json expected = nlohmann::ordered_json::parse(R"({
        "name": "act\\a", "resolved": "file", "file": "act/a.dds",
        "descriptor": {"file": "act/a.thm", "resolved": "file", "maps": [
            {"role": "detail", "name": "detail\\stone", "resolved": "file", "file": "detail/stone.dds"},
            {"role": "bump", "name": "act\\b_bump", "resolved": "original"},
            {"role": "bump#", "name": "act\\b_bump#", "resolved": "missing"},
            {"role": "normal", "name": "fx\\n", "resolved": "failed", "file": "fx/n.seq"}]}})");
    // Objects of ordered_json compare their keys in order, so moving a key in the report's output
    // fails this test even when the values stay the same.
    EXPECT_EQ(textureJson(texture, *CodePage::named("windows-1251")), expected);
}

} // namespace
