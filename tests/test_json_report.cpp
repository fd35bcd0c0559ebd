// The JSON report gives back every text exactly: a text whose UTF-8 does not
// give back the bytes it was read from carries them, in hex.
#include "support/JsonBytes.h"

#include "CopyTextures.h"
#include "ListTextures.h"
#include "present/Wording.h"
#include "present/JsonReport.h"
#include "support/JobFolders.h"
#include "support/ModelBytes.h"
#include "support/RecordingForm.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <sstream>

// Every byte a name can hold, in a model's names, a copied name and a frame.
TEST_P(EveryByte, ComesBackFromEveryName)
{
    const CodePage codePage = *CodePage::named(GetParam());
    const CodePageCharacters table = *codePageCharacters(GetParam());
    for (int byte = 1; byte < 256; ++byte) {
        const std::string bytes = "t\\a" + std::string(1, char(byte)) + "z";
        SCOPED_TRACE(testing::Message() << "byte " << std::hex << byte);
        const std::u16string name = codePage.decode(bytes);
        JobReport report;
        report.models.push_back(Model{"/m/m.ogf", "m.ogf", {name}, std::nullopt});
        report.partToFill<CopyPart>().textures.push_back(TextureEntry{
            name, TextureState::Copied, "t/s.seq", std::vector<FrameEntry>{{name, TextureState::Missing, {}}}});
        const nlohmann::json json = reportJson(jobOf(kCopyJob, GetParam()), report);
        EXPECT_EQ(nameBytes(json["models"][0]["textures"][0], table), bytes);
        EXPECT_EQ(nameBytes(json["textures"][0], table), bytes);
        EXPECT_EQ(nameBytes(json["textures"][0]["frames"][0], table), bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(JsonReport, EveryByte, testing::ValuesIn(kJsonCodePages),
    [](const testing::TestParamInfo<std::string> &row) { return row.param.substr(row.param.find('-') + 1); });

// What a consumer finds in the JSON for a few bytes of note.
struct NameCase {
    const char *name;
    std::string codePage;
    std::string bytes;
    const char *text; // UTF-8
    const char *hex; // nullptr: none, the text gives the bytes back
};

const NameCase kNames[] = {
    {"DefinedLetterHasNoBytes", "windows-1251", "wpn\\\xF5", "wpn\\\xD1\x85", nullptr},
    {"ByteBelow0x10HasTwoHexDigits", "windows-1251", "a\x05", "a\x05", "6105"},
    {"UndefinedControlByte", "windows-1251", "a\x98", "a\xC2\x98", "6198"},
    {"UndefinedByteAbove0xA0", "windows-1253", "a\xFF", "a\xC3\xBF", "61ff"},
    // Left undefined, as ICU has it, though Windows reads it as the letter of its low seven bits.
    {"AsciiCodePageHighByte", "windows-20127", "a\xE9", "a\xC3\xA9", "61e9"},
    {"SameLetterDefinedElsewhere", "windows-1252", "a\xE9", "a\xC3\xA9", nullptr},
    {"Delete", "windows-1252", "a\x7F", "a\x7F", "617f"},
};

class NameBytes : public testing::TestWithParam<NameCase> { };

TEST_P(NameBytes, AreGivenWhereTheTextFallsShort)
{
    const NameCase &c = GetParam();
    const nlohmann::ordered_json json
        = nameJson(CodePage::named(c.codePage)->decode(c.bytes), *CodePage::named(c.codePage));
    EXPECT_EQ(json["name"], c.text);
    if (c.hex)
        EXPECT_EQ(json["bytes"], c.hex);
    else
        EXPECT_FALSE(json.contains("bytes")) << json.dump();
}

INSTANTIATE_TEST_SUITE_P(JsonReport, NameBytes, testing::ValuesIn(kNames),
    [](const testing::TestParamInfo<NameCase> &row) { return std::string(row.param.name); });

// A bare frame beside a sequence in nested folders is named as the models
// name textures, one separator throughout.
TEST(JsonReport, FrameBesideANestedSequenceIsNamedWithTheSeparatorOfNames)
{
    JobFolders folders;
    writeFile(folders.work / "OrigTextur.txt", "");
    writeFile(folders.source / "fx/fire/anim.seq", "1\r\nframe1\r\n");
    writeFile(folders.source / "fx/fire/frame1.dds", "1");
    writeFile(folders.models / "m.ogf", modelNaming({"fx\\fire\\anim", "fx\\fire\\frame1"}));
    clltr job = folders.job(kDryRunJob);
    job.Details = Detail::PerName;
    RecordingForm form;
    const JobReport report = CopyTextures(form, job);
    ASSERT_EQ(copyPart(report).textures.size(), 2u);
    ASSERT_TRUE(copyPart(report).textures[0].frames);
    ASSERT_EQ(copyPart(report).textures[0].frames->size(), 1u);
    EXPECT_EQ(copyPart(report).textures[0].frames->front().name, u"fx\\fire\\frame1");
}

// A form that writes each detail the job tells to a JSON report at once, as the command line's does.
class StreamingForm : public RecordingForm {
public:
    explicit StreamingForm(JsonReportWriter &report)
        : m_report(report)
    {
    }
    void tellModel(const Model &model) override { m_report.model(model); }
    void tellTexture(const TextureEntry &texture) override { m_report.texture(texture); }

private:
    JsonReportWriter &m_report;
};

class WrittenAsTheJobGoes : public testing::TestWithParam<const JobKind *> { };

// The report written as the job goes is, byte for byte, the one written
// from a report that kept every detail: a model naming nothing, a sequence
// with its frames, a name with its bytes, a name found nowhere.
TEST_P(WrittenAsTheJobGoes, IsTheReportWrittenAtTheEnd)
{
    JobFolders folders;
    writeFile(folders.work / "OrigTextur.txt", "fx\\orig\r\n");
    writeFile(folders.source / "fx/fire.seq", "2\r\nfire1\r\nfx\\gone\r\n");
    writeFile(folders.source / "fx/fire1.dds", "1");
    writeFile(folders.models / "a.ogf", modelNaming({"fx\\fire", "fx\\orig", "wpn\\x\x98", "fx\\fire"}));
    writeFile(folders.models / "b/empty.ogf", modelNaming({}));
    writeFile(folders.models / "c.ogf", modelNaming({"fx\\fire1", "wpn\\gone"}));
    const JobKind &kind = *GetParam();
    clltr kept = folders.job(kind);
    kept.Details = Detail::PerName;
    RecordingForm form;
    const JobReport report = kind.run(form, kept);
    ASSERT_TRUE(report.complete());
    const std::string atTheEnd = jsonReportText(kept, report, "0");

    std::filesystem::remove_all(folders.target);
    clltr told = folders.job(kind);
    told.Details = Detail::PerNameToForm;
    std::ostringstream out;
    JsonReportWriter writer(out, told, "0");
    StreamingForm streaming(writer);
    const JobReport bare = kind.run(streaming, told);
    ASSERT_TRUE(bare.complete());
    EXPECT_TRUE(bare.models.empty() && copyPart(bare).textures.empty()) << "nothing kept";
    ASSERT_TRUE(writer.finish(bare));
    EXPECT_EQ(out.str(), atTheEnd);
    EXPECT_TRUE(nlohmann::json::accept(out.str()));
}

INSTANTIATE_TEST_SUITE_P(JsonReport, WrittenAsTheJobGoes, testing::Values(&kListJob, &kCopyJob, &kDryRunJob),
    [](const testing::TestParamInfo<const JobKind *> &row) {
        const std::string name = row.param->name;
        return name == "dry-run" ? std::string("DryRun") : name;
    });
