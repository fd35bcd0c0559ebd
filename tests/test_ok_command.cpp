// The OK command of both windows on a window that records what it is asked:
// its checks and dialogs in order, a cancel or a refusal at each of them,
// the job it starts, and what it shows when the job ends.
#include "CopyTextures.h"
#include "ListTextures.h"
#include "OkCommand.h"
#include "OriginalsCommand.h"
#include "RussianText.h"
#include "present/Wording.h"
#include "support/RecordingForm.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A window whose dialogs answer from a queue (an empty path cancels) and
// which writes everything else it is asked into a log. Paths below root are
// logged relative to it, with forward slashes.
class RecordingWindow : public OkCommandWindow {
public:
    explicit RecordingWindow(fs::path root)
        : m_root(std::move(root))
    {
    }

    // The answers to the command's questions about the window's settings come straight from the
    // public fields below, which a test sets before it runs the command. These calls are not
    // logged.
    const JobKind &action() const override { return *chosenAction; }
    BumpMaps bumpMaps() const override { return chosenBumps; }
    DifferingTargets differingTargets() const override { return chosenDiffering; }
    DescriptorFiles descriptorFiles() const override { return chosenDescriptors; }
    // A job counts as running from startJob until ended is emptied. Calling ended does not empty
    // it, so a test that starts a second job has to take the callback out first.
    bool jobRunning() const override { return bool(ended); }
    fs::path chooseFolder(const std::string &instruction) override
    {
        // Logged before the queue is looked at, so a dialog the test did not expect still shows up
        // in the log. With no answer left it cancels, just as an answer of "" does.
        log.push_back("ask: " + instruction);
        if (answers.empty())
            return {};
        const std::string answer = answers.front();
        answers.pop_front();
        return answer.empty() ? fs::path() : m_root / answer;
    }
    void showMessage(MessageKind kind, const std::string &caption, const std::string &text) override
    {
        log.push_back((kind == MessageKind::Error ? "error " : "warning ") + caption + ": " + shown(text));
    }
    bool confirm(const std::string &caption, const std::string &text) override
    {
        log.push_back("question " + caption + ": " + shown(text));
        return confirms;
    }
    void offerOriginalsList() override { log.push_back("offer to make the list"); }
    // Compares only the last part of the path, so a test names the result without its folder. The
    // call is not logged; a failure shows only through the remark in the later status.
    bool openWithDesktop(const fs::path &path) override { return path.filename() != unopenable; }
    // Runs nothing. It keeps the job and the callback, so the test decides when the job ends and
    // with which report.
    void startJob(const clltr &job, JobEnded whenEnded) override
    {
        // Both folders are logged even when empty, and the spaces around them stay: a list job
        // gives "start list R/models " with a space at the end.
        log.push_back("start " + std::string(job.Kind->name) + " " + shown(pathText(job.ModelsDir)) + " "
            + shown(pathText(job.SourceTexturesDir)) + (job.Bump == BumpMaps::Include ? " with bumps" : ""));
        started = job;
        ended = std::move(whenEnded);
    }
    void showStatus(const std::string &text, const fs::path &path, const std::string &remark) override
    {
        // The three parts are joined by " | " whether or not they are empty, so a status without
        // path and remark ends in "|  | ".
        log.push_back("status: " + text + " | " + shown(pathText(path)) + " | " + remark);
    }
    void showResults(const clltr &job, JobReport report) override
    {
        log.push_back("results of " + std::string(job.Kind->name) + ": " + std::to_string(report.textureNameCount)
            + " names" + (job.Details == Detail::PerName ? ", per name" : ""));
    }

    const JobKind *chosenAction = &kListJob;
    BumpMaps chosenBumps = BumpMaps::Skip;
    DifferingTargets chosenDiffering = DifferingTargets::Keep;
    DescriptorFiles chosenDescriptors = DescriptorFiles::Skip;
    std::deque<std::string> answers; // relative to root; "" cancels
    bool confirms = false; // the answer to every question
    fs::path unopenable; // the name of a result the desktop has no viewer for
    std::vector<std::string> log;
    clltr started;
    JobEnded ended;

private:
    // Puts "R" in place of the root folder, so the expected texts do not depend on where the
    // temporary folder lies. For example, the path of work/textures below the root is logged as
    // "R/work/textures".
    std::string shown(std::string text) const
    {
        const std::string root = pathText(m_root);
        // Each replacement shortens the text, which is what ends the loop.
        for (std::size_t at = text.find(root); at != std::string::npos; at = text.find(root))
            text.replace(at, root.size(), "R");
        // Has to come after the replacement: root is spelled with the platform's own separators
        // and would no longer be found in a text whose backslashes had been turned.
        std::replace(text.begin(), text.end(), '\\', '/');
        return text;
    }

    fs::path m_root;
};

// Whether OrigTextur.txt lies in the work folder before the command runs.
enum class OrigList { Missing, Present };

// Gives each test its own folders, window and command. The members are built before the
// constructor's body runs, so the command is created while its work folder does not exist yet; the
// folders are there by the time a test calls run.
class OkCommandTest : public testing::Test {
protected:
    OkCommandTest()
    {
        fs::create_directories(m_root / "work" / "textures");
        fs::create_directories(m_root / "models");
        fs::create_directories(m_root / "source");
    }

    // One newline makes a list without names, which is enough for the copy to start. The temporary
    // stream closes at the end of the statement, so the file is complete on return.
    void writeOrigList() { std::ofstream(m_root / "work" / "OrigTextur.txt").put('\n'); }

    // Declared first because the window and the command are initialised from its path; being
    // first, it is also destroyed last.
    TempFolder m_root;
    RecordingWindow m_window{m_root.path()};
    const Wording m_wording{russianText};
    OkCommand m_command{m_window, WorkFolder(m_root / "work"), m_wording};
};

// The log entries for the two folder dialogs in the fixture's Russian wording.
const std::string kAskModels = "ask: Выберите папку с моделями";
const std::string kAskTextures = "ask: Выберите папку textures";

// One use of the command: the window's settings, the answers its dialogs give in order, and the
// whole log expected from it.
struct ClickCase {
    const char *name;
    const JobKind *action;
    BumpMaps bumps;
    OrigList origList;
    std::vector<std::string> answers;
    std::vector<std::string> log;
    const char *dropped = nullptr; // a models folder dropped onto the window instead of a click of OK
};

class OkClicks : public OkCommandTest, public testing::WithParamInterface<ClickCase> { };

// The log is compared whole, so an extra, missing or misplaced dialog fails the case. The queue is
// checked as well, since an answer left over means that a dialog did not appear.
TEST_P(OkClicks, AskRefuseOrStartInOrder)
{
    const ClickCase &click = GetParam();
    if (click.origList == OrigList::Present)
        writeOrigList();
    m_window.chosenAction = click.action;
    m_window.chosenBumps = click.bumps;
    m_window.answers.assign(click.answers.begin(), click.answers.end());
    // A dropped folder takes the place of the first dialog: the cases with one expect no question
    // about the models, and their answers begin with the textures folder.
    if (click.dropped)
        m_command.runOn(m_root / click.dropped);
    else
        m_command.run();
    EXPECT_EQ(m_window.log, click.log);
    EXPECT_TRUE(m_window.answers.empty()) << "a dialog too few";
}

// The copy looks for OrigTextur.txt before any dialog, so without it the log holds only the offer
// and then the error. The textures folder is checked once it has been chosen: "work/textures" is
// refused as the folder the copy writes to, "nowhere" because it does not exist. A case that
// passes runs through to the start: the answers "models" and "source" with bump maps on end in
// "start copy R/models R/source with bumps".
INSTANTIATE_TEST_SUITE_P(OkCommand, OkClicks,
    testing::Values(ClickCase{"ListCancelled", &kListJob, BumpMaps::Skip, OrigList::Missing, {""}, {kAskModels}},
        ClickCase{"ListStarts", &kListJob, BumpMaps::Skip, OrigList::Missing, {"models"},
            {kAskModels, "start list R/models "}},
        ClickCase{"CopyWithoutOrigList", &kCopyJob, BumpMaps::Skip, OrigList::Missing, {},
            {"offer to make the list",
                "error Ошибка: Не найден OrigTextur.txt, работа прекращена.\nФайл ищется в папке R/work; для начала "
                "работы достаточно пустого файла."}},
        ClickCase{"CopyCancelledAtModels", &kCopyJob, BumpMaps::Skip, OrigList::Present, {""}, {kAskModels}},
        ClickCase{"CopyCancelledAtTextures", &kCopyJob, BumpMaps::Skip, OrigList::Present, {"models", ""},
            {kAskModels, kAskTextures}},
        ClickCase{"CopyIntoItsOwnSource", &kCopyJob, BumpMaps::Skip, OrigList::Present, {"models", "work/textures"},
            {kAskModels, kAskTextures,
                "error Ошибка: Папка текстур R/work/textures — та самая, в которую копируются текстуры; выберите "
                "другую."}},
        ClickCase{"CopyFromNowhere", &kCopyJob, BumpMaps::Skip, OrigList::Present, {"models", "nowhere"},
            {kAskModels, kAskTextures, "error Ошибка: Папка R/nowhere не существует"}},
        ClickCase{"CopyStartsWithBumps", &kCopyJob, BumpMaps::Include, OrigList::Present, {"models", "source"},
            {kAskModels, kAskTextures, "start copy R/models R/source with bumps"}},
        ClickCase{"ListDropped", &kListJob, BumpMaps::Skip, OrigList::Missing, {}, {"start list R/models "}, "models"},
        ClickCase{"CopyDroppedWithoutOrigList", &kCopyJob, BumpMaps::Skip, OrigList::Missing, {},
            {"offer to make the list",
                "error Ошибка: Не найден OrigTextur.txt, работа прекращена.\nФайл ищется в папке R/work; для начала "
                "работы достаточно пустого файла."},
            "models"},
        ClickCase{"CopyDroppedCancelledAtTextures", &kCopyJob, BumpMaps::Skip, OrigList::Present, {""}, {kAskTextures},
            "models"},
        ClickCase{"CopyDroppedIntoItsOwnSource", &kCopyJob, BumpMaps::Skip, OrigList::Present, {"work/textures"},
            {kAskTextures,
                "error Ошибка: Папка текстур R/work/textures — та самая, в которую копируются текстуры; выберите "
                "другую."},
            "models"},
        ClickCase{"CopyDroppedStarts", &kCopyJob, BumpMaps::Include, OrigList::Present, {"source"},
            {kAskTextures, "start copy R/models R/source with bumps"}, "models"}),
    [](const auto &row) { return std::string(row.param.name); });

// The language comes from the Wording given to the command, not from the window: a second command
// on the same window uses a default Wording, which is English.
TEST_F(OkCommandTest, AsksAndRefusesInTheWindowsLanguage)
{
    const Wording english;
    OkCommand command{m_window, WorkFolder(m_root / "work"), english};
    m_window.chosenAction = &kCopyJob;
    command.run();
    // The first run was refused for want of the list. With the list written the second run gets as
    // far as the dialogs, where "" cancels at the second one. The log is not cleared between them,
    // so it holds both runs.
    writeOrigList();
    m_window.answers = {"models", ""};
    command.run();
    EXPECT_EQ(m_window.log,
        (std::vector<std::string>{"offer to make the list",
            "error Error: OrigTextur.txt not found in R/work: the copy action needs the list of "
            "original textures there (an empty file is enough to start)",
            "ask: Choose the folder with models", "ask: Choose the textures folder"}));
}

TEST_F(OkCommandTest, StartsAFreshRecordForTheWorkFolder)
{
    m_window.answers = {"models"};
    m_command.run();
    EXPECT_EQ(m_window.started.Work.path(), m_root / "work");
    EXPECT_EQ(m_window.started.OrigListFileName, m_root / "work" / "OrigTextur.txt");
    // Compared with a newly made record, so the command has to leave the default code page as it
    // is.
    EXPECT_EQ(m_window.started.CodePage, clltr().CodePage);
    EXPECT_EQ(m_window.started.Details, Detail::PerName); // the window shows every name
}

// The setting does not appear in the log, so the test reads it from the job that was started. The
// window's default is Keep, so Replace can only have come from the choice made here.
TEST_F(OkCommandTest, TheUpdateBoxReachesTheCopy)
{
    writeOrigList();
    m_window.chosenAction = &kCopyJob;
    m_window.chosenDiffering = DifferingTargets::Replace;
    m_window.answers = {"models", "source"};
    m_command.run();
    EXPECT_EQ(m_window.started.Differing, DifferingTargets::Replace);
}

// As with the update box, the log says nothing of descriptors, and the default of Skip shows that
// Include was carried over from the window.
TEST_F(OkCommandTest, TheDescriptorsBoxReachesTheCopy)
{
    writeOrigList();
    m_window.chosenAction = &kCopyJob;
    m_window.chosenDescriptors = DescriptorFiles::Include;
    m_window.answers = {"models", "source"};
    m_command.run();
    EXPECT_EQ(m_window.started.Descriptors, DescriptorFiles::Include);
}

// The first run leaves ended set, so the window reports a running job to the second. The empty log
// shows that the command turns back before its first dialog, not just before the start.
TEST_F(OkCommandTest, DoesNothingWhileAJobRuns)
{
    m_window.answers = {"models"};
    m_command.run();
    m_window.log.clear();
    m_command.run();
    EXPECT_TRUE(m_window.log.empty());
}

// A job that ended as report after the results named were opened.
struct EndCase {
    const char *name;
    const JobKind *action;
    JobReport report;
    std::vector<fs::path> opened;
    std::vector<std::string> log;
    fs::path unopenable = "Spisok_Textur.txt"; // the result the desktop has no viewer for
};

// Fills in the counts that the expected lines repeat: 2 models, 5 names, 4 of them distinct. The
// counts left alone show up as 0 in the copy's status lines.
JobReport endedAs(JobEnding ending, JobError error = {}, std::vector<Problem> problems = {})
{
    JobReport report;
    report.ending = ending;
    report.error = std::move(error);
    report.problems = std::move(problems);
    report.modelCount = 2;
    report.textureNameCount = 5;
    report.distinctTextureNames = 4;
    return report;
}

class OkEnds : public OkCommandTest, public testing::WithParamInterface<EndCase> { };

// Starts the job through the command itself, so that the callback called at the end is the one the
// command handed over. The log is cleared after the start and holds only what the end of the job
// shows.
TEST_P(OkEnds, ShowStatusAndMessage)
{
    const EndCase &end = GetParam();
    // Written for the list cases too, which do not need it, so that the copy cases get past their
    // first check.
    writeOrigList();
    m_window.chosenAction = end.action;
    m_window.answers = {"models", "source"};
    // The list asks for one folder and the copy for two.
    m_window.answers.resize(end.action == &kListJob ? 1 : 2);
    m_window.unopenable = end.unopenable;
    m_command.run();
    m_window.log.clear();
    // The results are opened before the job reports its end, so the command has to remember which
    // of them failed until it shows the status.
    for (const fs::path &result : end.opened)
        m_command.openResult(m_root / "work" / result);
    m_window.ended(end.report);
    EXPECT_EQ(m_window.log, end.log);
}

// A remark names only a result that was asked for and failed to open: "ListOpened" opens nothing
// and gets none, though its viewer is missing as well. In "CopyWithoutFolderViewer" two results
// are opened and only "textures" fails. Where both open, the remark is free to tell of the one
// file passed over. A failed job shows an error in place of results, while a stopped one still
// shows the results it has, with no path in its status.
INSTANTIATE_TEST_SUITE_P(OkCommand, OkEnds,
    testing::Values(EndCase{"ListOpened", &kListJob, endedAs(JobEnding::Finished), {},
                        {"status: Моделей: 2, имён текстур: 5, различных: 4; список: | R/work/Spisok_Textur.txt | ",
                            "results of list: 5 names, per name"}},
        EndCase{"ListWithoutViewer", &kListJob, endedAs(JobEnding::Finished), {"Spisok_Textur.txt"},
            {"status: Моделей: 2, имён текстур: 5, различных: 4; список: | R/work/Spisok_Textur.txt | Не удалось "
             "открыть "
             "Spisok_Textur.txt; откройте его сами.",
                "results of list: 5 names, per name"}},
        EndCase{"CopyWithoutFolderViewer", &kCopyJob, endedAs(JobEnding::Finished), {"No_Textur.txt", "textures"},
            {"status: Моделей: 2, имён текстур: 5, различных: 4; скопировано файлов: 0, уже было файлов: 0, не "
             "найдено различных имён: 0, не найдено различных кадров: 0, не скопировано файлов: 0; текстуры: | "
             "R/work/textures | Не удалось открыть "
             "textures; откройте её сами.",
                "results of copy: 5 names, per name"},
            "textures"},
        EndCase{"CopyPassedFilesOver", &kCopyJob,
            endedAs(JobEnding::Finished, {}, {{Problem::Kind::UnreadableModel, "a.ogf", "denied"}}),
            {"textures", "No_Textur.txt"},
            {"status: Моделей: 2, имён текстур: 5, различных: 4; скопировано файлов: 0, уже было файлов: 0, не "
             "найдено различных имён: 0, не найдено различных кадров: 0, не скопировано файлов: 0; текстуры: | "
             "R/work/textures | Пропущено файлов: 1, они перечислены ниже, на странице «Проблемы»",
                "results of copy: 5 names, per name"}},
        EndCase{"CopyFailed", &kCopyJob, endedAs(JobEnding::Failed, jobfault::CannotWrite{"f", "full"}), {},
            {"status: Работа не выполнена; подробности в сообщении. |  | ",
                "error Kelvarn: Не удаётся записать f: full"}},
        EndCase{"Stopped", &kListJob, endedAs(JobEnding::Stopped), {},
            {"status: Работа остановлена, прочитано моделей: 2; ничего не изменено. |  | ",
                "results of list: 5 names, per name"}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(OkCommandTest, ForgetsTheLastJobsUnopenedResults)
{
    m_window.unopenable = "Spisok_Textur.txt";
    m_window.answers = {"models"};
    m_command.run();
    m_command.openResult(m_root / "work" / "Spisok_Textur.txt");
    // Empties ended before calling the callback, so that jobRunning is false again and the second
    // run is not turned away.
    std::exchange(m_window.ended, {})(endedAs(JobEnding::Finished));
    m_window.answers = {"models"};
    m_command.run();
    m_window.log.clear();
    // The second job ends without any of its results having been opened, so a remark here could
    // only be left over from the first job.
    m_window.ended(endedAs(JobEnding::Finished));
    ASSERT_EQ(m_window.log.size(), 2u);
    // The remark is the last part of the status line, so ending in the separator means that it is
    // empty.
    EXPECT_TRUE(m_window.log[0].ends_with(" | ")) << m_window.log[0];
}

} // namespace

// The button offered with the refusal: the game's textures folder asked for,
// the list made by its job, its end told; a list there replaced only when the
// user says yes.
class OriginalsClicks : public OkCommandTest {
protected:
    OriginalsClicks()
    {
        fs::create_directories(m_root / "game");
        // One texture and one sequence: both count as names for the list, which holds them without
        // their extensions.
        std::ofstream(m_root / "game" / "a.dds").put('x');
        std::ofstream(m_root / "game" / "b.seq").put('x');
    }
    // Runs the job the window was given, as the window's runner does, and hands it its report.
    void runStartedJob()
    {
        RecordingForm form;
        // Runs the real job, so these tests check the file it writes and not a made-up report.
        JobReport report = m_window.started.Kind->run(form, m_window.started);
        m_window.ended(std::move(report));
    }
    std::string origList() const
    {
        // Binary mode keeps the line ends as they are in the file, so "\r\n" can be checked. A
        // missing file reads as an empty text.
        std::ifstream in(m_root / "work" / "OrigTextur.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    OriginalsCommand m_originals{m_window, WorkFolder(m_root / "work"), m_wording};
};

const std::string kAskGameTextures = "ask: Выберите папку textures игры";

TEST_F(OriginalsClicks, MakeTheListAndSayWhereAndHowManyNames)
{
    m_window.answers = {"game"};
    m_originals.run();
    // Stops the test if no job was started, since the next step uses both the job and its
    // callback.
    ASSERT_TRUE(m_window.ended);
    runStartedJob();
    // The two spaces after "originals" enclose the empty models folder, which this job does not
    // use. No results line follows the status.
    EXPECT_EQ(m_window.log,
        (std::vector<std::string>{kAskGameTextures, "start originals  R/game",
            "status: Имён текстур в списке: 2; список: | R/work/OrigTextur.txt | "}));
    EXPECT_EQ(origList(), "a\r\nb\r\n");
}

// Two rounds on the same file. The window first answers no, which must start no job and leave
// "mine" in place, then yes, which hands the job leave to replace the list.
TEST_F(OriginalsClicks, KeepAListThereUnlessTheUserSaysReplaceIt)
{
    std::ofstream(m_root / "work" / "OrigTextur.txt") << "mine";
    const std::string question = "question Замена списка: R/work/OrigTextur.txt уже есть. Заменить его именами "
                                 "текстур из R/game?";
    m_window.answers = {"game"};
    m_originals.run();
    EXPECT_EQ(m_window.log, (std::vector<std::string>{kAskGameTextures, question}));
    EXPECT_FALSE(m_window.ended);
    EXPECT_EQ(origList(), "mine");

    m_window.log.clear();
    m_window.confirms = true;
    m_window.answers = {"game"};
    m_originals.run();
    ASSERT_TRUE(m_window.ended);
    EXPECT_EQ(m_window.started.Existing, ExistingList::Replace);
    runStartedJob();
    EXPECT_EQ(origList(), "a\r\nb\r\n");
}

// Both runs write to one log: the cancel adds only its question, the folder that does not exist
// adds an error after it. No question about replacing appears, as there is no list in the work
// folder.
TEST_F(OriginalsClicks, EndAtACancelOrARefusal)
{
    m_window.answers = {""};
    m_originals.run();
    m_window.answers = {"nowhere"};
    m_originals.run();
    EXPECT_EQ(m_window.log,
        (std::vector<std::string>{kAskGameTextures, kAskGameTextures, "error Ошибка: Папка R/nowhere не существует"}));
    EXPECT_FALSE(m_window.ended);
}
