// A stop asked in each phase of a job ends it with stopped set and leaves
// nothing half done: the list and the report as they were, no temporary
// files, every copied texture whole. How long each stop took is printed
// (it should be well under 100 ms), not judged: timing on a busy machine is
// no test.
#include "CopyTextures.h"
#include "ListTextures.h"
#include "copy/CopyQueue.h"
#include "support/Faults.h"
#include "support/JobFolders.h"
#include "support/ModelBytes.h"
#include "support/RecordingForm.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

using Clock = std::chrono::steady_clock;

enum class Phase { BeforeStart, Searching, Reading, Copying };
enum class Action { List, Copy };

struct StopCase {
    const char *name;
    Action action;
    Phase phase;
};

const StopCase kStops[] = {
    {"ListBeforeStart", Action::List, Phase::BeforeStart},
    {"ListWhileSearching", Action::List, Phase::Searching},
    {"ListWhileReading", Action::List, Phase::Reading},
    {"CopyBeforeStart", Action::Copy, Phase::BeforeStart},
    {"CopyWhileSearching", Action::Copy, Phase::Searching},
    {"CopyWhileReading", Action::Copy, Phase::Reading},
    {"CopyWhileCopying", Action::Copy, Phase::Copying},
};

// A tree big enough for each phase to last: many folders of models for the
// search and the reading, large textures for the copying.
class Stopping : public testing::TestWithParam<StopCase> {
protected:
    static void SetUpTestSuite()
    {
        s_folders = new JobFolders;
        std::vector<std::string> names;
        for (int t = 0; t < 200; ++t) {
            names.push_back("tex\\t" + std::to_string(t));
            writeFile(s_folders->source / "tex" / ("t" + std::to_string(t) + ".dds"),
                std::string(256 << 10, char('a' + t % 26)));
        }
        writeFile(s_folders->models / "0.ogf", modelNaming(names)); // read first: every copy queued at once
        for (int folder = 0; folder < 2000; ++folder)
            for (int m = 0; m < 4; ++m)
                writeFile(s_folders->models / ("f" + std::to_string(folder)) / ("m" + std::to_string(m) + ".ogf"),
                    std::string(4000, 'x') + modelNaming({"tex\\t" + std::to_string(m)}));
    }
    static void TearDownTestSuite() { delete s_folders; }

    void SetUp() override
    {
        std::filesystem::remove_all(s_folders->target);
        writeFile(s_folders->work / "OrigTextur.txt", "");
        writeFile(s_folders->work / "Spisok_Textur.txt", "old list");
        writeFile(s_folders->work / "No_Textur.txt", "old report");
    }

    // Asks the stop at the moment the phase is reached, once.
    void stopIn(Phase phase)
    {
        const auto stop = [this] {
            if (!form.stopper.stop_requested()) {
                stopAsked = Clock::now();
                form.stopper.request_stop();
            }
        };
        switch (phase) {
        case Phase::BeforeStart:
            stop();
            break;
        case Phase::Searching:
            form.onSearching = stop;
            break;
        case Phase::Reading:
            form.onPosition = [stop](int position) {
                if (position == 2)
                    stop();
            };
            break;
        case Phase::Copying:
            form.onPosition = [stop](int position) {
                if (position == 1)
                    stop();
            };
            break;
        }
    }

    static JobFolders *s_folders;
    RecordingForm form;
    Clock::time_point stopAsked;
};

JobFolders *Stopping::s_folders = nullptr;

TEST_P(Stopping, EndsTheJobAndLeavesNothingHalfDone)
{
    const JobFolders &folders = *s_folders;
    stopIn(GetParam().phase);
    clltr job = folders.job();
    const JobReport result = GetParam().action == Action::List ? ListTextures(form, job) : CopyTextures(form, job);
    const std::chrono::duration<double, std::milli> took = Clock::now() - stopAsked;
    std::cout << "stop " << GetParam().name << " took " << took.count() << " ms\n";
    RecordProperty("stop_ms", std::to_string(took.count()));

    EXPECT_EQ(result.ending, JobEnding::Stopped);
    EXPECT_FALSE(result.error) << describe(result.error);
    EXPECT_TRUE(form.opened.empty());
    EXPECT_FALSE(form.locked);
    std::map<std::string, std::string> work = filesBelow(folders.work);
    EXPECT_EQ(work["Spisok_Textur.txt"], "old list");
    EXPECT_EQ(work["No_Textur.txt"], "old report");
    work.erase("Spisok_Textur.txt");
    work.erase("No_Textur.txt");
    work.erase("OrigTextur.txt");
    const std::map<std::string, std::string> source = filesBelow(folders.source);
    for (const auto &[relative, bytes] : work) {
        SCOPED_TRACE(relative);
        ASSERT_EQ(relative.rfind("textures/", 0), 0u) << "a file left in the work folder";
        const auto original = source.find(relative.substr(9));
        ASSERT_NE(original, source.end()) << "a temporary file left";
        EXPECT_EQ(bytes, original->second) << "a copy left half written";
    }
}

INSTANTIATE_TEST_SUITE_P(Jobs, Stopping, testing::ValuesIn(kStops),
    [](const testing::TestParamInfo<StopCase> &row) { return std::string(row.param.name); });

// A flush the disk holds up for seconds: it is entered, the test asks the
// stop, and it lets go only when the test says so, or after 5 s.
class SlowFlush {
public:
    BeforeFlush seam()
    {
        return [gate = m_gate] {
            std::unique_lock lock(gate->mutex);
            gate->entered = true;
            gate->changed.notify_all();
            gate->changed.wait_for(lock, std::chrono::seconds(5), [&] { return gate->released; });
            gate->left = true;
            gate->changed.notify_all();
        };
    }
    [[nodiscard]] bool waitUntilEntered()
    {
        std::unique_lock lock(m_gate->mutex);
        return m_gate->changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_gate->entered; });
    }
    // Lets the flush go and waits until it has left the seam, if it came in.
    void release()
    {
        std::unique_lock lock(m_gate->mutex);
        m_gate->released = true;
        m_gate->changed.notify_all();
        m_gate->changed.wait(lock, [&] { return m_gate->left || !m_gate->entered; });
    }
    ~SlowFlush() { release(); }

private:
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool entered = false;
        bool released = false;
        bool left = false;
    };
    std::shared_ptr<Gate> m_gate = std::make_shared<Gate>();
};

// A stop while a copy is being flushed ends the copying at once, however
// long the flush takes: nothing is placed and, once the flush has let the
// file go, nothing is left (on POSIX at once).
TEST(StoppingMidFlush, GivesTheFlushUpAndLeavesNothing)
{
    TempFolder folder;
    writeFile(folder / "tex" / "a.dds", "texture");
    SlowFlush flush;
    std::stop_source stop;
    std::optional<CopyQueue> copies(std::in_place, folder / "tex", folder / "copies", DifferingTargets::Keep,
        FileRecords::CountsOnly, stop.get_token(), flush.seam());
    copies->add("a.dds");
    ASSERT_TRUE(flush.waitUntilEntered());

    const Clock::time_point asked = Clock::now();
    stop.request_stop();
    const CopyTally tally = copies->finish();
    copies.reset();
    const std::chrono::duration<double, std::milli> took = Clock::now() - asked;
    std::cout << "stop mid-flush took " << took.count() << " ms\n";

    EXPECT_LT(took, std::chrono::seconds(1));
    EXPECT_EQ(tally.copied, 0);
    EXPECT_TRUE(tally.failures.empty());
#ifdef _WIN32
    // An open file keeps its name there: it goes once the flush lets it go.
    EXPECT_FALSE(std::filesystem::exists(folder / "copies" / "a.dds"));
    flush.release();
    for (int wait = 0; wait < 500 && !filesBelow(folder / "copies").empty(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
#endif
    EXPECT_EQ(filesBelow(folder / "copies"), (std::map<std::string, std::string>{}));
}

// Copies filled while a flush waits for the disk are flushed together after
// it, as one group: a busy disk is asked for a flush a few times, not once
// for every few files. Every copy is placed whole.
TEST(CopyQueue, CopiesFilledWhileAFlushWaitsAreFlushedTogether)
{
    constexpr int kFiles = 64;
    TempFolder folder;
    for (int file = 0; file < kFiles; ++file)
        writeFile(folder / "tex" / (std::to_string(file) + ".dds"), "texture");
    SlowFlush slow;
    std::atomic<int> flushes = 0;
    const BeforeFlush counted = [&flushes, held = slow.seam()] {
        if (++flushes == 1)
            held();
    };
    CopyQueue copies(folder / "tex", folder / "copies", DifferingTargets::Keep, FileRecords::CountsOnly, {}, counted);
    copies.add("0.dds");
    ASSERT_TRUE(slow.waitUntilEntered());
    for (int file = 1; file < kFiles; ++file)
        copies.add(std::to_string(file) + ".dds");
    // Until every other copy has its bytes, waiting for the held flush.
    const auto filled = [&] {
        int full = 0;
        for (const auto &[name, bytes] : filesBelow(folder / "copies"))
            full += bytes == "texture";
        return full;
    };
    for (int wait = 0; wait < 1000 && filled() < kFiles; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // each handed to the flush once filled
    slow.release();
    const CopyTally tally = copies.finish();
    EXPECT_EQ(tally.copied, kFiles);
    EXPECT_LE(flushes, 3) << "the held one, then the copies filled meanwhile";
    for (int file = 0; file < kFiles; ++file)
        EXPECT_EQ(readFile(folder / "copies" / (std::to_string(file) + ".dds")), "texture");
}

// What a window shows of a copy stopped while copying: every name met, each
// in the state its file reached, the copied ones whole in textures/, the
// others not there at all.
TEST_F(Stopping, AStoppedCopyTellsEachNameMetInTheStateItsFileReached)
{
    const JobFolders &folders = *s_folders;
    stopIn(Phase::Copying);
    clltr job = folders.job();
    job.Details = Detail::PerName;
    const JobReport result = CopyTextures(form, job);
    ASSERT_EQ(result.ending, JobEnding::Stopped);
    ASSERT_FALSE(result.models.empty());
    EXPECT_EQ(result.models[0].relative, "0.ogf");
    const CopyPart &copy = copyPart(result);
    ASSERT_GE(copy.textures.size(), 200u); // the first model's names at least
    int stopped = 0;
    for (const TextureEntry &texture : copy.textures) {
        SCOPED_TRACE(texture.file.string());
        const std::filesystem::path copied = folders.target / texture.file;
        if (texture.state == TextureState::Stopped) {
            ++stopped;
            EXPECT_FALSE(std::filesystem::exists(copied));
        } else {
            ASSERT_EQ(texture.state, TextureState::Copied);
            EXPECT_EQ(std::filesystem::file_size(copied), std::uintmax_t(256 << 10));
        }
    }
    std::cout << stopped << " of " << copy.textures.size() << " names not copied\n";
}
