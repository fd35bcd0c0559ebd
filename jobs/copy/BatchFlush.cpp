#include "copy/BatchFlush.h"

#include "Workers.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

// What the flushing thread and the batch's owner share; whichever lets go
// last drops the copies.
struct BatchFlush::Shared {
    Shared(std::vector<PendingCopy> batch, std::stop_token stopToken, BeforeFlush seam)
        : copies(std::move(batch))
        , stop(std::move(stopToken))
        , beforeFlush(std::move(seam))
    {
    }
    // Copies not taken, given up: dropped together.
    ~Shared() { PendingCopy::dropTogether(copies); }
    Shared(const Shared &) = delete;
    Shared &operator=(const Shared &) = delete;

    std::vector<PendingCopy> copies;
    const std::stop_token stop;
    const BeforeFlush beforeFlush;
    std::mutex mutex;
    std::condition_variable changed;
    bool ended = false;
    bool flushed = false; // every copy, each either on disk or failed

    // The flushing thread's work: nothing it throws leaves it; what stopped
    // it (no memory left) makes each copy fail.
    void run();
};

void BatchFlush::Shared::run()
{
    bool done = false;
    try {
        if (beforeFlush)
            beforeFlush();
        done = PendingCopy::flushTogether(copies, stop);
    } catch (const std::exception &exception) {
        for (PendingCopy &copy : copies)
            copy.failFlush(SystemError::because(exception.what()));
        done = true;
    }
    const std::lock_guard lock(mutex);
    flushed = done;
    ended = true;
    changed.notify_all();
}

BatchFlush::BatchFlush(std::vector<PendingCopy> copies, std::stop_token stop, BeforeFlush beforeFlush)
    : m_shared(std::make_shared<Shared>(std::move(copies), std::move(stop), std::move(beforeFlush)))
    , m_size(m_shared->copies.size())
{
    try {
        std::thread([shared = m_shared] { shared->run(); }).detach();
    } catch (const std::system_error &) { // no thread to be had: flushed here, and waited for
        m_shared->run();
    }
}

BatchFlush::~BatchFlush()
{
    if (!m_shared)
        return;
    // The flushing thread touches nothing of a copy but its file: its name is the owner's to remove.
    for (PendingCopy &copy : m_shared->copies)
        copy.removeTemporary();
}

std::optional<std::vector<PendingCopy>> BatchFlush::take()
{
    std::unique_lock lock(m_shared->mutex);
    if (!waitUnlessStopped(m_shared->changed, lock, m_shared->stop, [this] { return m_shared->ended; })
        || !m_shared->flushed)
        return std::nullopt;
    std::vector<PendingCopy> copies = std::move(m_shared->copies);
    lock.unlock();
    m_shared.reset();
    return copies;
}
