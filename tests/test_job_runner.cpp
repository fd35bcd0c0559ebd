// The windows' job runner without a window: a job on its worker thread, its
// form's calls and its report handed to the window's thread once, whatever
// the job throws, and nothing handed once the window has stopped the job.
#include "JobRunner.h"
#include "support/RecordingForm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// The thread of a window, played by the test's own: the calls posted to it
// wait in its queue until it runs them.
class WindowThread {
public:
    PostToWindow post()
    {
        return [this](std::function<void()> call) {
            const std::lock_guard lock(m_mutex);
            m_calls.push_back(std::move(call));
            m_posted.notify_all();
        };
    }

    // Runs the calls posted, waiting for more, until done() holds; false when it
    // does not within a few seconds.
    bool runUntil(const std::function<bool()> &done)
    {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            std::unique_lock lock(m_mutex);
            if (!m_posted.wait_until(lock, deadline, [this] { return !m_calls.empty(); }))
                return false;
            std::function<void()> call = std::move(m_calls.front());
            m_calls.pop_front();
            lock.unlock();
            call();
        }
        return true;
    }

    // Waits until count calls wait in the queue, running none.
    bool waitForCalls(std::size_t count)
    {
        std::unique_lock lock(m_mutex);
        return m_posted.wait_for(lock, 10s, [&] { return m_calls.size() >= count; });
    }

    // Runs every call waiting now.
    void runWaiting()
    {
        std::deque<std::function<void()>> calls;
        {
            const std::lock_guard lock(m_mutex);
            calls.swap(m_calls);
        }
        for (const std::function<void()> &call : calls)
            call();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_calls;
};

class JobRunnerTest : public testing::Test {
protected:
    // Starts job, its reports going to m_reports.
    void start(JobRunner::Job job)
    {
        m_runner.start(std::move(job), [this](JobReport report) { m_reports.push_back(std::move(report)); });
    }

    WindowThread m_window;
    RecordingForm m_shown;
    std::vector<JobReport> m_reports;
    JobRunner m_runner{m_window.post(), m_shown};
};

// A job that throws what thrower throws, having locked the form.
JobRunner::Job throwing(std::function<void()> thrower)
{
    return [thrower = std::move(thrower)](JobForm &form) -> JobReport {
        form.lockControls();
        thrower();
        return {};
    };
}

struct ThrowCase {
    const char *name;
    std::function<void()> thrower;
    const char *what;
};

class JobRunnerThrows : public JobRunnerTest, public testing::WithParamInterface<ThrowCase> { };

TEST_P(JobRunnerThrows, EndsTheJobAsFailedOnce)
{
    start(throwing(GetParam().thrower));
    ASSERT_TRUE(m_window.runUntil([this] { return !m_runner.running(); }));
    m_window.runWaiting();
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_reports[0].ending, JobEnding::Failed);
    ASSERT_TRUE(m_reports[0].error.is<jobfault::Unexpected>());
    EXPECT_EQ(std::get<jobfault::Unexpected>(m_reports[0].error.fault()).what, GetParam().what);
    EXPECT_EQ(m_shown.locks, 1); // what the job did before it threw reached the window
}

INSTANTIATE_TEST_SUITE_P(JobRunner, JobRunnerThrows,
    testing::Values(ThrowCase{"NotAStandardException", [] { throw 42; }, "unknown error"},
        ThrowCase{"AStandardException", [] { throw std::runtime_error("out of paths"); }, "out of paths"}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(JobRunnerTest, HandsTheReportAndTheFormsCallsToTheWindowsThread)
{
    start([](JobForm &form) {
        form.lockControls();
        form.setProgressRange(0, 2);
        form.setProgressPosition(2);
        form.openInShell("list.txt");
        form.unlockControls();
        JobReport report;
        report.modelCount = 2;
        return report;
    });
    ASSERT_TRUE(m_window.waitForCalls(6)); // five calls to the form, then the report
    EXPECT_TRUE(m_runner.running()) << "running until the window has its report";
    EXPECT_EQ(m_shown.locks, 0) << "nothing reaches the window's form on the job's thread";
    m_window.runWaiting();
    EXPECT_FALSE(m_runner.running());
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_reports[0].modelCount, 2);
    EXPECT_EQ(m_shown.locks, 1);
    EXPECT_EQ(m_shown.rangeMax, 2);
    EXPECT_EQ(m_shown.positions, std::vector<int>{2});
    EXPECT_EQ(m_shown.opened, std::vector<std::filesystem::path>{"list.txt"});
}

TEST_F(JobRunnerTest, StoppingEndsTheJobAndDropsItsReport)
{
    start([](JobForm &form) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait(lock, form.stopToken(), [] { return false; });
        return JobReport();
    });
    EXPECT_TRUE(m_runner.running());
    m_runner.stop();
    EXPECT_FALSE(m_runner.running());
    m_window.runWaiting();
    EXPECT_TRUE(m_reports.empty());
}

// The user's Stop: the job ends as far as it got, and its report is handed over.
TEST_F(JobRunnerTest, ARequestedStopHandsOverTheStoppedReport)
{
    start([](JobForm &form) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait(lock, form.stopToken(), [] { return false; });
        JobReport report;
        report.ending = JobEnding::Stopped;
        report.modelCount = 3;
        return report;
    });
    m_runner.requestStop();
    ASSERT_TRUE(m_window.runUntil([this] { return !m_runner.running(); }));
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_reports[0].ending, JobEnding::Stopped);
    EXPECT_EQ(m_reports[0].modelCount, 3);
    m_runner.requestStop(); // with no job running: nothing
    EXPECT_FALSE(m_runner.running());
}

// The window stops the job when it closes just as the job has ended: the
// report already waits in the window's queue, and is dropped there.
TEST_F(JobRunnerTest, AReportOnItsWayIsDroppedWhenTheJobIsStopped)
{
    start([](JobForm &) { return JobReport(); });
    ASSERT_TRUE(m_window.waitForCalls(1));
    m_runner.stop();
    EXPECT_FALSE(m_runner.running());
    m_window.runWaiting();
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(JobRunnerTest, AReportOnItsWayOutlivesTheRunnerHarmlessly)
{
    WindowThread window;
    RecordingForm shown;
    bool handed = false;
    {
        JobRunner runner(window.post(), shown);
        runner.start([](JobForm &) { return JobReport(); }, [&handed](JobReport) { handed = true; });
        ASSERT_TRUE(window.waitForCalls(1));
    }
    window.runWaiting();
    EXPECT_FALSE(handed);
}

TEST_F(JobRunnerTest, RunsTheNextJobOnceTheLastHasEnded)
{
    for (int models : {1, 2}) {
        start([models](JobForm &) {
            JobReport report;
            report.modelCount = models;
            return report;
        });
        start(throwing([] { throw 1; })); // while one runs: not started
        ASSERT_TRUE(m_window.runUntil([this] { return !m_runner.running(); }));
    }
    m_window.runWaiting();
    ASSERT_EQ(m_reports.size(), 2u);
    EXPECT_EQ(m_reports[0].modelCount, 1);
    EXPECT_EQ(m_reports[1].modelCount, 2);
}

} // namespace
