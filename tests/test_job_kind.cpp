// A kind of job is all the shared code asks of a job: a kind defined here,
// as a new job defines its own, is checked, guarded and ended by what it
// declares alone.
#include "JobGuard.h"
#include "present/JobEnd.h"
#include "support/RecordingForm.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The test's job: it counts its runs, leaves Count.txt in its work folder and
// warns of its own, refused when its work folder is named "refused".
int g_bodyRuns = 0;

JobError refusedFolder(const clltr &job)
{
    if (job.Work.path().filename() == "refused")
        return jobfault::BadFolder{FolderRole::Textures, job.Work.path(), jobfault::BadFolder::Why::Missing};
    return {};
}

fs::path countFile(const clltr &job)
{
    return job.Work.path() / "Count.txt";
}

JobReport countRun(JobForm &form, const clltr &job)
{
    return guardJob(form, job, WorkFolderUse::None, [](const CodePage &, JobReport &) { ++g_bodyRuns; });
}

std::string runsCounted(const Wording &, const JobReport &)
{
    return "counted";
}

std::vector<std::string> countedWarning(const Wording &, const JobReport &, const std::string &updateBox)
{
    return {"1 warning; " + updateBox};
}

std::vector<std::string> eachWarning(const Wording &, const clltr &job, const JobReport &)
{
    return {"warning of " + job.Work.path().filename().string()};
}

const JobKind kCountJob{
    .name = "count",
    .run = countRun,
    .counts = runsCounted,
    .sections = nullptr,
    .figures = nullptr,
    .startError = refusedFolder,
    .output = JobOutput::List,
    .outputPlace = countFile,
    .input = JobInput::TexturesOnly,
    .countedWarnings = countedWarning,
    .eachWarning = eachWarning,
};

struct KindCase {
    const char *name;
    const char *workFolder;
    int bodyRuns; // 0: refused before its body ran
    const char *written; // below the work folder; empty when nothing is told
    std::vector<std::string> statusWarnings; // under a window's status
    // On the command line: its own, and none of models not found, as it reads none.
    std::vector<std::string> commandLineWarnings;
};

class OwnKind : public testing::TestWithParam<KindCase> { };

TEST_P(OwnKind, IsRefusedByItsOwnCheckAndEndsAsItDeclares)
{
    const TempFolder root;
    const fs::path work = root.path() / GetParam().workFolder;
    fs::create_directory(work);
    g_bodyRuns = 0;
    RecordingForm form;
    const clltr job = newJobRecord(kCountJob, WorkFolder(work));

    const JobReport report = job.Kind->run(form, job);

    EXPECT_EQ(g_bodyRuns, GetParam().bodyRuns);
    EXPECT_EQ(bool(report.error), GetParam().bodyRuns == 0);
    const JobEnd end = jobEnd(job, report, Wording(), "Box");
    EXPECT_EQ(end.written, *GetParam().written ? work / GetParam().written : fs::path());
    EXPECT_EQ(end.warnings, GetParam().statusWarnings);
    std::vector<std::string> warnings;
    for (const EndLine &line : endLines(job, report, Wording()))
        if (line.is == EndLine::Is::Warning)
            warnings.push_back(line.text);
    EXPECT_EQ(warnings, GetParam().commandLineWarnings);
}

INSTANTIATE_TEST_SUITE_P(JobKind, OwnKind,
    testing::Values(KindCase{"Runs", "work", 1, "Count.txt", {"1 warning; Box"}, {"warning of work"}},
        KindCase{"Refused", "refused", 0, "", {}, {}}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
