/*
 * Runs a job on a thread of its own, keeps its report and posts a message to the window; joining
 * the thread is what makes the report readable without a lock.
 */
#include "JobRunner.h"

#include "WindowJobForm.h"
#include "WindowMessages.h"

#include <exception>
#include <utility>

namespace {

// No exception leaves the job's thread: one becomes the job's error.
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

void JobRunner::start(HWND window, Job job, std::shared_ptr<JobChannel> channel)
{
    m_thread = std::jthread([this, window, job = std::move(job), channel = std::move(channel)](std::stop_token stop) {
        WindowJobForm form(window, channel, std::move(stop));
        // Stored before the message is posted, so the report is there when the window reacts.
        m_result = runCaught(job, form);
        ::PostMessageW(window, kJobFinished, 0, 0);
    });
}

JobReport JobRunner::finish()
{
    // The message can arrive while the thread is still returning, hence the join.
    if (m_thread.joinable())
        m_thread.join();
    return std::exchange(m_result, {});
}

void JobRunner::stop()
{
    if (!m_thread.joinable())
        return;
    m_thread.request_stop();
    m_thread.join();
    m_result = {};
}
