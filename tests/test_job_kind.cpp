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

// The test's job: it counts its runs and leaves Count.txt in its work folder,
// refused when its work folder is named "refused".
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
};

struct KindCase {
    const char *name;
    const char *workFolder;
    int bodyRuns; // 0: refused before its body ran
    const char *written; // below the work folder; empty when nothing is told
    std::size_t endLines; // refused, why; finished, none: it reads no models, so warns of none found
};

class OwnKind : public testing::TestWithParam<KindCase> { };

TEST_P(OwnKind, IsRefusedByItsOwnCheckAndEndsWithItsOwnOutput)
{
    const TempFolder root;
    const fs::path work = root.path() / GetParam().workFolder;
    fs::create_directory(work);
    g_bodyRuns = 0;
    RecordingForm form;
    const clltr job = newJobRecord(kCountJob, WorkFolder(work));

    const JobReport report = job.Kind->run(form, job);

    EXPECT_EQ(g_bodyRuns, GetParam().bodyRuns);
    const JobEnd end = jobEnd(job, report, Wording(), "");
    EXPECT_EQ(end.written, *GetParam().written ? work / GetParam().written : fs::path());
    EXPECT_EQ(endLines(job, report, Wording()).size(), GetParam().endLines);
}

INSTANTIATE_TEST_SUITE_P(JobKind, OwnKind,
    testing::Values(KindCase{"Runs", "work", 1, "Count.txt", 0}, KindCase{"Refused", "refused", 0, "", 1}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
