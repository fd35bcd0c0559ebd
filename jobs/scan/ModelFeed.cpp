#include "scan/ModelFeed.h"

#include "Workers.h"
#include "scan/ModelReading.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>
#include <vector>

namespace {

// Models read ahead of the one handed over, at most.
constexpr std::size_t kModelsAhead = 1024;

// The model search on one thread and the readers on others; the models come
// out in search order. Every thread ends on the job's stop, and on the feed's
// end, which the job's stop brings about too.
class ModelFeed {
public:
    ModelFeed(const std::filesystem::path &modelsDir, const CodePage &codePage, std::stop_token jobStop);
    ~ModelFeed();

    // Waits until model index is found or the search has ended without it.
    void waitForModel(std::size_t index);
    // The count of models, once the search has ended.
    std::optional<std::size_t> count();
    // The model at index, which must follow the one taken before; waits for
    // it. nullopt once the job is stopped.
    std::optional<Model> take(std::size_t index);
    // Folders that could not be listed, once the search has ended.
    std::vector<Problem> folderProblems();
    bool stopped() const { return m_jobStop.stop_requested(); }

private:
    void search();
    void read();
    void end();
    void fail(std::exception_ptr error);
    void rethrowFailure();

    const std::filesystem::path m_modelsDir;
    const CodePage &m_codePage;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::filesystem::path> m_found; // below the models folder, in search order
    std::vector<Problem> m_folderProblems;
    bool m_searchEnded = false;
    std::vector<std::optional<Model>> m_ready; // a ring of results, indexed by model % size
    std::size_t m_nextToRead = 0;
    std::size_t m_nextToTake = 0;
    std::exception_ptr m_failure;
    const std::stop_token m_jobStop;
    // What the threads look at: stopped when the job is, or when the feed ends first.
    std::stop_source m_threadStop;
    std::vector<std::jthread> m_threads; // last: they end before the rest goes
};

ModelFeed::ModelFeed(const std::filesystem::path &modelsDir, const CodePage &codePage, std::stop_token jobStop)
    : m_modelsDir(modelsDir)
    , m_codePage(codePage)
    , m_ready(kModelsAhead)
    , m_jobStop(std::move(jobStop))
{
    m_threads.emplace_back([this] { search(); });
    for (unsigned i = 0; i < workerCount(); ++i)
        m_threads.emplace_back([this] { read(); });
}

ModelFeed::~ModelFeed()
{
    end();
}

void ModelFeed::end()
{
    {
        const std::lock_guard lock(m_mutex); // so that no thread misses the wake-up between its look and its wait
        m_threadStop.request_stop();
    }
    m_changed.notify_all();
}

void ModelFeed::fail(std::exception_ptr error)
{
    const std::lock_guard lock(m_mutex);
    if (!m_failure)
        m_failure = error;
    m_changed.notify_all();
}

void ModelFeed::rethrowFailure()
{
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void ModelFeed::search()
{
    try {
        (void)FindModelFiles(
            m_modelsDir, m_codePage, m_threadStop.get_token(),
            [this](std::filesystem::path relative) {
                const std::lock_guard lock(m_mutex);
                m_found.push_back(std::move(relative));
                m_changed.notify_all();
            },
            [this](Problem problem) {
                const std::lock_guard lock(m_mutex);
                m_folderProblems.push_back(std::move(problem));
            });
        const std::lock_guard lock(m_mutex);
        m_searchEnded = true;
        m_changed.notify_all();
    } catch (...) {
        fail(std::current_exception());
    }
}

void ModelFeed::read()
{
    try {
        const std::stop_token stop = m_threadStop.get_token();
        ModelBuffer buffer;
        std::unique_lock lock(m_mutex);
        while (true) {
            const auto noMore = [this] { return m_searchEnded && m_nextToRead >= m_found.size(); };
            const bool ready = waitUnlessStopped(m_changed, lock, stop, [&] {
                return (m_nextToRead < m_found.size() && m_nextToRead < m_nextToTake + kModelsAhead) || noMore()
                    || m_failure;
            });
            if (!ready || m_failure || noMore())
                return;
            const std::size_t index = m_nextToRead++;
            const std::filesystem::path relative = m_found[index];
            lock.unlock();
            Model model = ReadModelTextures(m_modelsDir / relative, relative, m_codePage, buffer, stop);
            lock.lock();
            m_ready[index % kModelsAhead] = std::move(model);
            m_changed.notify_all();
        }
    } catch (...) {
        fail(std::current_exception());
    }
}

void ModelFeed::waitForModel(std::size_t index)
{
    std::unique_lock lock(m_mutex);
    const bool found = waitUnlessStopped(
        m_changed, lock, m_jobStop, [&] { return index < m_found.size() || m_searchEnded || m_failure; });
    rethrowFailure();
    if (!found) {
        lock.unlock();
        end();
    }
}

std::optional<std::size_t> ModelFeed::count()
{
    const std::lock_guard lock(m_mutex);
    return m_searchEnded ? std::optional(m_found.size()) : std::nullopt;
}

std::optional<Model> ModelFeed::take(std::size_t index)
{
    std::unique_lock lock(m_mutex);
    std::optional<Model> &slot = m_ready[index % kModelsAhead];
    if (!waitUnlessStopped(m_changed, lock, m_jobStop, [&] { return slot.has_value() || m_failure; })) {
        lock.unlock();
        end();
        return std::nullopt;
    }
    rethrowFailure();
    std::optional<Model> model = std::move(slot);
    slot.reset();
    m_nextToTake = index + 1;
    m_changed.notify_all();
    return model;
}

std::vector<Problem> ModelFeed::folderProblems()
{
    const std::lock_guard lock(m_mutex);
    return m_folderProblems;
}

// A stopped job counts the models it was handed.
bool stoppedAfter(std::size_t models, JobReport &report)
{
    report.ending = JobEnding::Stopped;
    report.modelCount = int(models);
    return false;
}

} // namespace

bool readEachModel(JobForm &form, const std::filesystem::path &modelsDir, const CodePage &codePage, JobReport &report,
    const std::function<void(const Model &)> &useModel)
{
    form.showSearching();
    ModelFeed feed(modelsDir, codePage, form.stopToken());
    std::optional<std::size_t> count;
    std::vector<Problem> modelProblems;
    std::unordered_set<std::u16string> distinctNames;
    for (std::size_t index = 0;; ++index) {
        if (!count)
            feed.waitForModel(index);
        if (feed.stopped())
            return stoppedAfter(index, report);
        if (!count && (count = feed.count()))
            form.setProgressRange(0, int(*count));
        if (count && index == *count)
            break;
        std::optional<Model> model = feed.take(index);
        if (!model)
            return stoppedAfter(index, report);
        if (model->problem)
            modelProblems.push_back(*model->problem);
        report.textureNameCount += int(model->names.size());
        distinctNames.insert(model->names.begin(), model->names.end());
        report.distinctTextureNames = int(distinctNames.size());
        useModel(*model);
        form.setProgressPosition(int(index + 1));
    }
    report.unreadableModels = int(modelProblems.size());
    report.modelCount = int(*count) - report.unreadableModels;
    report.problems = feed.folderProblems();
    report.problems.insert(report.problems.end(), modelProblems.begin(), modelProblems.end());
    return true;
}
