// The list action: Spisok_Textur.txt byte for byte, the form, and the errors.
#include "JobChecks.h"
#include "ListTextures.h"
#include "support/ExpectedText.h"
#include "support/JobFolders.h"
#include "support/ModelBytes.h"
#include "support/RecordingForm.h"
#include "support/TestFiles.h"

#include "support/Faults.h"

#include <gtest/gtest.h>

#include <functional>

// Runs the list action on real folders and checks what it leaves behind: the text of the list
// file, the counts and problems in its report, and the calls the form recorded. The fixture gives
// each test fresh folders, a form and a list job; a test writes its models first, then runs the
// job and compares. The refused starts further down use a parameterized suite of their own, where
// one spoiled setting per row must stop the job before it writes.
class ListJob : public testing::Test {
protected:
    JobFolders folders;
    RecordingForm form;
    // Built from folders, so it has to be declared after it: members are initialized in
    // declaration order.
    clltr job = folders.job(kListJob);

    JobReport list() { return ListTextures(form, job); }
};

TEST_F(ListJob, WritesEveryModelByteForByte)
{
    writeFile(folders.models / "b.ogf", modelNaming({"act\\act_b", "\xf5\xe0r", "act\\act_b"}));
    // No model at all, just 300 equal bytes: it still gets a block without names and counts as a
    // model, and the report stays complete.
    writeFile(folders.models / "a.ogf", std::string(300, 'x'));
    writeFile(folders.models / "sub/c.ogf", modelNaming({"fx\\fx_c"}));
    writeFile(folders.work / "Spisok_Textur.txt", "old contents that must go");
    const JobReport result = list();

    ASSERT_TRUE(result.complete()) << describe(result.error);
    EXPECT_EQ(result.modelCount, 3);
    // Three uses in b.ogf, none in a.ogf and one in sub/c.ogf make 4; act\act_b is used twice, so
    // 3 are distinct.
    EXPECT_EQ(result.textureNameCount, 4);
    EXPECT_EQ(result.distinctTextureNames, 3);
    EXPECT_EQ(job.Work.listFile(), folders.work / "Spisok_Textur.txt");
    // The blocks come in path order, not in the order the files were written above, and a name
    // repeated within a model is repeated in its block.
    EXPECT_EQ(readFile(job.Work.listFile()),
        listBlock("a.ogf", {}) + listBlock("b.ogf", {"act\\act_b", "\xf5\xe0r", "act\\act_b"})
            + listBlock("sub/c.ogf", {"fx\\fx_c"}));
    EXPECT_EQ(form.opened, std::vector<std::filesystem::path>{job.Work.listFile()});
    EXPECT_EQ(form.rangeMax, 3);
    EXPECT_EQ(form.positions, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(form.locked);
    EXPECT_EQ(form.locks, 1);
    EXPECT_EQ(filesBelow(folders.work).size(), 1u) << "nothing else is left in the work folder";
}

// Every use of a name counts among the names; each name counts once among
// the distinct ones, whichever models use it, spelt byte for byte.
TEST_F(ListJob, CountsEachDistinctNameOnce)
{
    writeFile(folders.models / "a.ogf", modelNaming({"act\\a", "fx\\b", "act\\a"}));
    writeFile(folders.models / "b.ogf", modelNaming({"act\\a", "ACT\\A"}));
    const JobReport result = list();
    ASSERT_TRUE(result.complete()) << describe(result.error);
    // 3 uses in a.ogf and 2 in b.ogf make 5. The distinct ones are act\a, fx\b and ACT\A, since
    // case is not folded.
    EXPECT_EQ(result.textureNameCount, 5);
    EXPECT_EQ(result.distinctTextureNames, 3);
}

TEST_F(ListJob, NoModelsGivesAnEmptyFileStillOpened)
{
    ASSERT_TRUE(list().complete());
    EXPECT_EQ(readFile(job.Work.listFile()), "");
    EXPECT_EQ(form.opened.size(), 1u);
    EXPECT_EQ(form.rangeMax, 0);
}

// Models are read a bounded number ahead of the one handed over; the last of
// many vanishes once the first is handed over, before it is read.
TEST_F(ListJob, VanishedModelIsReportedAndTheRestListed)
{
    std::string expected;
    // Four digits throughout keep the order of the names the same as that of the numbers, so
    // m2499.ogf is the last of the 1500.
    for (int m = 1000; m < 2500; ++m) {
        const std::string name = "m" + std::to_string(m) + ".ogf";
        writeFile(folders.models / name, modelNaming({"a"}));
        // The model that vanishes keeps its block in the list, only without names.
        expected += listBlock(name, m == 2499 ? std::vector<std::string>{} : std::vector<std::string>{"a"});
    }
    const std::filesystem::path last = folders.models / "m2499.ogf";
    // Called from within the running job, so the file disappears after the folder was searched but
    // before its turn to be read.
    form.onPosition = [&](int position) {
        if (position == 1)
            std::filesystem::remove(last);
    };
    const JobReport result = list();
    ASSERT_TRUE(result.finished()) << describe(result.error);
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].kind, Problem::Kind::UnreadableModel);
    EXPECT_EQ(result.problems[0].path, last);
    // 1500 models less the one that vanished.
    EXPECT_EQ(result.modelCount, 1499) << "the unreadable model is counted apart";
    EXPECT_EQ(result.unreadableModels, 1);
    EXPECT_EQ(readFile(job.Work.listFile()), expected);
}

TEST_F(ListJob, UnwritableListIsAnErrorAndOpensNothing)
{
    writeFile(folders.models / "a.ogf", modelNaming({"a"}));
    // A folder under the list's own name keeps the file from being put there.
    std::filesystem::create_directory(folders.work / "Spisok_Textur.txt");
    const JobReport result = list();
    EXPECT_EQ(faultName(result.error), "CannotWrite");
    EXPECT_EQ(faultPath(result.error), job.Work.listFile());
    EXPECT_NE(describe(result.error).find(pathText(job.Work.listFile())), std::string::npos) << describe(result.error);
    EXPECT_TRUE(form.opened.empty());
    EXPECT_FALSE(form.locked);
    // The folder made above is still there, but filesBelow tells of files only, so the map is
    // empty.
    EXPECT_EQ(filesBelow(folders.work), (std::map<std::string, std::string>{})) << "no temporary file is left";
}

struct RefusedStart {
    const char *name;
    // Breaks one setting of an otherwise good job; it gets the folders too, for rows that need a
    // path below the root.
    std::function<void(clltr &, const JobFolders &)> spoil;
    const char *kind;
};

// A code page that exists but is multi-byte is refused with the same fault as a name nobody knows.
const RefusedStart kRefusedStarts[] = {
    {"MissingModelsFolder", [](clltr &job, const JobFolders &f) { job.ModelsDir = f.root / "nowhere"; },
        "MissingFolder"},
    {"ModelsFolderIsAFile",
        [](clltr &job, const JobFolders &f) {
            writeFile(f.root / "a-file", "");
            job.ModelsDir = f.root / "a-file";
        },
        "NotAFolder"},
    {"EmptyModelsFolderName", [](clltr &job, const JobFolders &) { job.ModelsDir.clear(); }, "EmptyFolderName"},
    {"MultiByteCodePage", [](clltr &job, const JobFolders &) { job.CodePage = "utf-8"; }, "UnknownCodePage"},
    {"UnknownCodePage", [](clltr &job, const JobFolders &) { job.CodePage = "klingon"; }, "UnknownCodePage"},
};

class RefusedListJob : public testing::TestWithParam<RefusedStart> { };

// Refused before any work: nothing written, nothing opened, the form idle again.
TEST_P(RefusedListJob, WritesNothing)
{
    JobFolders folders;
    // A readable model is there, so in the code page rows an empty work folder comes from the
    // refusal and not from having nothing to list.
    writeFile(folders.models / "a.ogf", modelNaming({"a"}));
    clltr job = folders.job(kListJob);
    GetParam().spoil(job, folders);
    // The check called directly and the whole job must give the same fault.
    EXPECT_EQ(faultName(modelsFolderError(job)), GetParam().kind);
    RecordingForm form;
    const JobReport result = ListTextures(form, job);
    EXPECT_EQ(faultName(result.error), GetParam().kind);
    EXPECT_FALSE(describe(result.error).empty());
    EXPECT_EQ(filesBelow(folders.work), (std::map<std::string, std::string>{}));
    EXPECT_TRUE(form.opened.empty());
    EXPECT_FALSE(form.locked);
}

INSTANTIATE_TEST_SUITE_P(ListJob, RefusedListJob, testing::ValuesIn(kRefusedStarts),
    [](const testing::TestParamInfo<RefusedStart> &row) { return std::string(row.param.name); });

TEST(JobChecks, UnknownCodePageNamesTheAcceptedOnes)
{
    JobFolders folders;
    // The message has to repeat the refused name and also offer names that would be accepted, of
    // which windows-1251 is one.
    clltr job = folders.job(kListJob, "shift_jis");
    const JobError error = modelsFolderError(job);
    ASSERT_EQ(faultName(error), "UnknownCodePage");
    const std::string message = describe(error);
    EXPECT_NE(message.find("shift_jis"), std::string::npos) << message;
    EXPECT_NE(message.find("windows-1251"), std::string::npos) << message;
}
