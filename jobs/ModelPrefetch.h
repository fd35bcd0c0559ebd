#pragma once

#include "ModelScan.h"

#include <QString>
#include <QStringList>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Reads and scans model files on worker threads, a bounded number of models
// ahead of the one that takes them, so that reading uses every core while the
// results still come out in order and memory stays flat.
class ModelPrefetch {
public:
    ModelPrefetch(const QStringList &paths, const QString &codePage);
    ~ModelPrefetch();
    ModelPrefetch(const ModelPrefetch &) = delete;
    ModelPrefetch &operator=(const ModelPrefetch &) = delete;

    // The names of model index, which must follow the one taken before; waits
    // until they are ready.
    ModelNames take(qsizetype index);

private:
    void work(const QString &codePage);

    const QStringList m_paths;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::optional<ModelNames>> m_ready; // a ring of results, indexed by model % size
    qsizetype m_nextToRead = 0;
    qsizetype m_nextToTake = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};
