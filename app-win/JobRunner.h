#pragma once

#include "JobChannel.h"
#include "JobForm.h"
#include "report/JobReport.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <thread>

// Runs one job at a time on a thread of its own; the window it reports to
// gets kJobFinished once the job has ended.
class JobRunner {
public:
    using Job = std::function<JobReport(JobForm &)>;

    JobRunner() = default;
    ~JobRunner() { stop(); }
    JobRunner(const JobRunner &) = delete;
    JobRunner &operator=(const JobRunner &) = delete;

    bool running() const { return m_thread.joinable(); }
    void start(HWND window, Job job, std::shared_ptr<JobChannel> channel);
    // Once kJobFinished has come: waits for the thread's very end and gives the result.
    JobReport finish();
    // Asks the job to stop and waits for it; its result is dropped.
    void stop();

private:
    JobReport m_result; // written by the job's thread, read once it is joined
    std::jthread m_thread;
};
