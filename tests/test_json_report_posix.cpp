// Paths are bytes on POSIX: every byte a file name can hold comes back from
// every path of the report, whatever the code page.
#include "support/JsonBytes.h"

#include "CopyTextures.h"
#include "ListTextures.h"

TEST_P(EveryByte, ComesBackFromEveryPath)
{
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == '/')
            continue;
        const std::string b(1, char(byte));
        SCOPED_TRACE(testing::Message() << "byte " << std::hex << byte);
        clltr job = jobOf(kCopyJob, GetParam());
        job.ModelsDir = "/mods/m" + b + "s";
        job.SourceTexturesDir = "/mods/t" + b + "s";
        JobReport report;
        report.models.push_back(
            Model{job.ModelsDir / ("d" + b) / "m.ogf", "d" + b + "/m.ogf", {u"t\\a"}, std::nullopt});
        report.partToFill<CopyPart>().textures.push_back(
            TextureEntry{u"t\\a", TextureState::Copied, "t/a" + b + ".dds", std::nullopt});
        report.problems.push_back(Problem{Problem::Kind::UnreadableModel, job.ModelsDir / ("p" + b + ".ogf"), "why"});
        report.problems.push_back(Problem{Problem::Kind::LinkOutside, job.SourceTexturesDir / "l", "/o" + b + "/t"});
        const nlohmann::json json = reportJson(job, report);
        EXPECT_EQ(pathBytes(json["folders"], "models"), job.ModelsDir.native());
        EXPECT_EQ(pathBytes(json["folders"], "textures"), job.SourceTexturesDir.native());
        EXPECT_EQ(pathBytes(json["models"][0], "path"), "d" + b + "/m.ogf");
        EXPECT_EQ(pathBytes(json["textures"][0], "file"), "t/a" + b + ".dds");
        EXPECT_EQ(pathBytes(json["problems"][0], "file"), job.ModelsDir.native() + "/p" + b + ".ogf");
        EXPECT_EQ(pathBytes(json["problems"][1], "reason"), "/o" + b + "/t");
    }
}

// A folder or problem path that is not UTF-8 reads as the model paths do,
// through the code page, so that one can be matched with the other.
TEST(JsonReport, PathsNotUtf8ReadThroughTheCodePageAlike)
{
    const clltr job = jobOf(kListJob, "windows-1251");
    JobReport report;
    report.models.push_back(Model{"/models/\xEC\xEE\xE4/m.ogf", "\xEC\xEE\xE4/m.ogf", {}, std::nullopt});
    report.problems.push_back(Problem{Problem::Kind::UnlistableFolder, "/models/\xEC\xEE\xE4", "why"});
    const nlohmann::json json = reportJson(job, report);
    EXPECT_EQ(json["models"][0]["path"], "\xD0\xBC\xD0\xBE\xD0\xB4/m.ogf"); // "мод/m.ogf"
    EXPECT_EQ(json["models"][0]["pathBytes"], "eceee42f6d2e6f6766");
    EXPECT_EQ(json["problems"][0]["file"], "/models/\xD0\xBC\xD0\xBE\xD0\xB4");
    EXPECT_EQ(json["problems"][0]["fileBytes"], "2f6d6f64656c732feceee4");
}

// The texts the system gives read as paths do: where a link leads (a path,
// its names read one by one) and a reason in the locale's code page, each
// with its bytes beside it.
TEST(JsonReport, ReasonsNotUtf8CarryTheirBytes)
{
    const clltr job = jobOf(kCopyJob, "windows-1251");
    JobReport report;
    report.problems.push_back(
        Problem{Problem::Kind::LinkOutside, "/textures/l", "/\xD0\xBC/\xE0\xEA\xF2\xE8\xE2"}); // "/м/актив"
    report.problems.push_back(Problem{Problem::Kind::UnreadableModel, "/models/m.ogf", "\xCD\xE5\xF2"}); // "Нет"
    report.problems.push_back(Problem{Problem::Kind::UnreadableModel, "/models/m.ogf", "why"});
    const nlohmann::json json = reportJson(job, report);
    EXPECT_EQ(json["problems"][0]["reason"], "/\xD0\xBC/\xD0\xB0\xD0\xBA\xD1\x82\xD0\xB8\xD0\xB2");
    EXPECT_EQ(json["problems"][0]["reasonBytes"], "2fd0bc2fe0eaf2e8e2");
    EXPECT_EQ(json["problems"][1]["reason"], "\xD0\x9D\xD0\xB5\xD1\x82");
    EXPECT_EQ(json["problems"][1]["reasonBytes"], "cde5f2");
    EXPECT_EQ(json["problems"][2]["reason"], "why");
    EXPECT_FALSE(json["problems"][2].contains("reasonBytes"));
}
