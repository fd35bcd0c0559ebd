/*
 * Worker threads fill a ring of results that take empties in model order. One mutex guards the
 * ring and both positions, and one condition variable wakes either side.
 */
#include "ModelPrefetch.h"

#include "Workers.h"


namespace {

constexpr qsizetype kModelsAhead = 4096;

} // namespace

ModelPrefetch::ModelPrefetch(const QStringList &paths, const QString &codePage)
    : m_paths(paths)
    , m_ready(kModelsAhead)
{
    for (unsigned i = 0; i < workerCount(); ++i)
        m_workers.emplace_back(&ModelPrefetch::work, this, codePage);
}

ModelPrefetch::~ModelPrefetch()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    for (std::thread &worker : m_workers)
        worker.join();
}

void ModelPrefetch::work(const QString &codePage)
{
    ModelReader reader(codePage);
    std::unique_lock lock(m_mutex);
    while (true) {
        // The window keeps two models from sharing a slot: model 4096 falls on slot 0 and waits
        // until model 0 is taken.
        m_changed.wait(lock, [this] {
            return m_stopping || m_nextToRead >= m_paths.size() || m_nextToRead < m_nextToTake + kModelsAhead;
        });
        if (m_stopping || m_nextToRead >= m_paths.size())
            return;
        const qsizetype index = m_nextToRead++;
        // The file is read without the lock, so that workers run in parallel.
        lock.unlock();
        ModelNames result = reader.read(m_paths[index]);
        lock.lock();
        m_ready[size_t(index % kModelsAhead)] = std::move(result);
        m_changed.notify_all();
    }
}

ModelNames ModelPrefetch::take(qsizetype index)
{
    std::unique_lock lock(m_mutex);
    auto &slot = m_ready[size_t(index % kModelsAhead)];
    m_changed.wait(lock, [&slot] { return slot.has_value(); });
    ModelNames result = std::move(*slot);
    // A moved-from optional still has a value; without the reset, a later take would accept the
    // old result.
    slot.reset();
    m_nextToTake = index + 1;
    m_changed.notify_all();
    return result;
}
