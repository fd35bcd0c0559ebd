#include "JobRunner.h"

#include <exception>
#include <utility>

// One job's report on its way from the worker thread to the window: shared by
// the call posted to the window and the runner, so that a call that comes
// after the runner stopped the job (or is gone) finds it detached and drops it.
struct JobRunner::Delivery {
    JobRunner *runner; // null once the runner has stopped the job; read and written on the window's thread
    JobReport report; // written by the worker before it posts the call that reads it
};

namespace {

// No exception leaves the job's thread: any becomes the job's error.
JobReport runCaught(const JobRunner::Job &job, JobForm &form)
{
    try {
        return job(form);
    } catch (const std::exception &error) {
        return JobReport::failedWith(jobfault::Unexpected{error.what()});
    } catch (...) {
        return JobReport::failedWith(jobfault::Unexpected{"unknown error"});
    }
}

} // namespace

JobRunner::JobRunner(PostToWindow post, JobForm &shown)
    : m_post(std::move(post))
    , m_shown(shown)
{
}

JobRunner::~JobRunner()
{
    stop();
}

void JobRunner::start(Job job, Ended ended)
{
    if (running())
        return;
    m_ended = std::move(ended);
    m_delivery = std::make_shared<Delivery>(Delivery{this, {}});
    m_thread = std::jthread([this, job = std::move(job), delivery = m_delivery](std::stop_token stop) {
        PostedJobForm form(m_post, m_shown, std::move(stop));
        delivery->report = runCaught(job, form);
        m_post([delivery] { hand(*delivery); });
    });
}

void JobRunner::start(const clltr &job, Ended ended)
{
    start([job](JobForm &form) { return job.Kind->run(form, job); }, std::move(ended));
}

void JobRunner::hand(Delivery &delivery)
{
    if (!delivery.runner)
        return;
    JobRunner &runner = *std::exchange(delivery.runner, nullptr);
    runner.m_thread.join(); // it has posted this call: nothing is left for it to do
    runner.m_delivery.reset();
    std::exchange(runner.m_ended, {})(std::move(delivery.report));
}

void JobRunner::stop()
{
    if (!running())
        return;
    m_thread.request_stop();
    m_thread.join();
    m_delivery->runner = nullptr;
    m_delivery.reset();
    m_ended = {};
}

void JobRunner::requestStop()
{
    if (running())
        m_thread.request_stop();
}
