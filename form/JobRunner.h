#pragma once

#include "JobForm.h"
#include "PostedJobForm.h"
#include "clltr.h"
#include "report/JobReport.h"

#include <functional>
#include <memory>
#include <thread>

// Runs a window's jobs, one at a time, each on a worker thread of its own,
// and hands each job's report back once, on the window's thread. Whatever
// the job throws, of any type, ends it as a failed report. The job's calls to
// its form reach the window's form the same way, progress thinned out.
class JobRunner {
public:
    // Runs on the worker thread, driving form, which reaches the window.
    using Job = std::function<JobReport(JobForm &form)>;
    using Ended = std::function<void(JobReport report)>;

    // post puts a call in the queue of the window's thread; shown is the
    // window's form, used on that thread only. Both outlive the runner.
    JobRunner(PostToWindow post, JobForm &shown);
    // Stops the running job and waits for it.
    ~JobRunner();
    JobRunner(const JobRunner &) = delete;
    JobRunner &operator=(const JobRunner &) = delete;

    // From start until the report is handed over, or until stop.
    bool running() const { return m_thread.joinable(); }
    // Starts job, unless one is running; ended is given its report on the
    // window's thread once it has ended, unless stop comes first.
    void start(Job job, Ended ended);
    // The same with the run of job by its kind.
    void start(const clltr &job, Ended ended);
    // Asks the running job to stop and waits for its end; its report is
    // dropped, even one already on its way to the window.
    void stop();
    // Asks the running job to stop, without waiting: its report, as far as
    // the job got, is handed over as any other (the user's Stop).
    void requestStop();

private:
    struct Delivery;
    // On the window's thread: the report of the job delivery belongs to, unless that job was stopped.
    static void hand(Delivery &delivery);

    const PostToWindow m_post;
    JobForm &m_shown;
    Ended m_ended; // what the running job's report goes to
    std::shared_ptr<Delivery> m_delivery; // the running job's
    std::jthread m_thread;
};
