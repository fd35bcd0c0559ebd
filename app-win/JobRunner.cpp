#include "JobRunner.h"

#include "WindowJobForm.h"
#include "WindowMessages.h"

#include <exception>
#include <utility>

namespace {

// No exception leaves the job's thread: one becomes the job's error.
JobResult runCaught(const JobRunner::Job &job, JobForm &form)
{
    try {
        return job(form);
    } catch (const std::exception &error) {
        JobResult result;
        result.error = {JobError::Kind::Unexpected, {}, {}, error.what()};
        return result;
    } catch (...) {
        JobResult result;
        result.error = {JobError::Kind::Unexpected, {}, {}, "unknown error"};
        return result;
    }
}

} // namespace

void JobRunner::start(HWND window, Job job, BumpMaps bumpMaps, std::shared_ptr<JobChannel> channel)
{
    m_thread = std::jthread(
        [this, window, job = std::move(job), bumpMaps, channel = std::move(channel)](std::stop_token stop) {
            WindowJobForm form(window, bumpMaps, channel, std::move(stop));
            m_result = runCaught(job, form);
            ::PostMessageW(window, kJobFinished, 0, 0);
        });
}

JobResult JobRunner::finish()
{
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
