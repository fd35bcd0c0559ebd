// The Windows window from a job's start to its end, through the messages its
// controls send: the results shown after every job however it was started.
#include "CopyTextures.h"
#include "ListTextures.h"
#include "WindowTestFixture.h"

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kExamples = kExamplesFolder;

// A button pressed as the user presses it: the button tells its window.
void press(HWND button)
{
    ::SendMessageW(button, BM_CLICK, 0, 0);
}

void writeFile(const fs::path &file, const std::string &bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Model bytes naming texture the way real models do.
std::string modelNaming(const std::string &texture)
{
    return std::string("OGF\x04", 4) + '\0' + texture + '\0' + "models\\model_def_lplanes" + '\0';
}

// A file of size bytes that takes no room on the disk (a hole, as Wine makes
// it), which reads as zeros.
void writeHole(const fs::path &file, LONGLONG size)
{
    fs::create_directories(file.parent_path());
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    LARGE_INTEGER end = {};
    end.QuadPart = size;
    EXPECT_TRUE(::SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) && ::SetEndOfFile(handle));
    ::CloseHandle(handle);
}

// A model far larger than any job could read before a test times out.
void writeEndlessModel(const fs::path &file)
{
    writeHole(file, LONGLONG(1) << 40);
}

// A control's place in the client area of window.
RECT placeIn(HWND window, HWND control)
{
    RECT place = {};
    ::GetWindowRect(control, &place);
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT *>(&place), 2);
    return place;
}

class WindowFlowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ::ShowWindow(m_window->handle(), SW_SHOWNORMAL); // as the program shows it
    }

    // The results below the form, on screen, with room for a few rows, the
    // list holding rows.
    void expectResultsShown(int rows)
    {
        const HWND window = m_window->handle();
        const HWND list = m_window->results().list();
        ASSERT_TRUE(::IsWindowVisible(list));
        RECT client = {};
        ::GetClientRect(window, &client);
        const RECT place = placeIn(window, list);
        EXPECT_GT(place.top, placeIn(window, m_window->controls().Label1).bottom);
        ASSERT_EQ(ListView_GetItemCount(list), rows);
        // A few rows in the part of the list that the window shows (whether the window
        // itself fits a small screen at a high density is not told here).
        RECT row = {};
        ListView_GetItemRect(list, 0, &row, LVIR_BOUNDS);
        EXPECT_GE(std::min(place.bottom, client.bottom) - place.top, 4 * (row.bottom - row.top));
        EXPECT_GE(ListView_GetCountPerPage(list), 3);
    }
};

// How a job is started: each way a user has.
enum class Start { OkAfterARefusedCopy, DroppedFolder, FolderGiven };

struct StartCase {
    const char *name;
    Start how;
};

class WindowStartTest : public WindowFlowTest, public ::testing::WithParamInterface<StartCase> {
protected:
    void start(Start how)
    {
        const FormControls &form = m_window->controls();
        switch (how) {
        case Start::OkAfterARefusedCopy: // the copy refused for want of OrigTextur.txt, then the list
            press(form.CopyAction);
            press(form.Button1);
            press(form.ListAction);
            answerFolders({kExamples / "models"});
            press(form.Button1);
            return;
        case Start::DroppedFolder:
            return dropFiles({kExamples / "models"});
        case Start::FolderGiven:
            return m_window->runOnFolder(kExamples / "models");
        }
    }
};

TEST_P(WindowStartTest, ResultsShowAfterEveryFastJob)
{
    RECT bare = {};
    ::GetWindowRect(m_window->handle(), &bare);
    constexpr int kJobs = 12;
    for (int job = 0; job < kJobs; ++job) {
        start(GetParam().how);
        runJobToEnd();
        RECT grown = {};
        ::GetWindowRect(m_window->handle(), &grown);
        EXPECT_GT(grown.bottom - grown.top, bare.bottom - bare.top);
        expectResultsShown(17); // the examples' six models, their eleven names below them
    }
    EXPECT_EQ(m_opened.size(), std::size_t(kJobs));
}

INSTANTIATE_TEST_SUITE_P(Starts, WindowStartTest,
    ::testing::Values(StartCase{"OkAfterARefusedCopy", Start::OkAfterARefusedCopy},
        StartCase{"DroppedFolder", Start::DroppedFolder}, StartCase{"FolderGiven", Start::FolderGiven}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(WindowFlowTest, StopSitsBesideOkWhileAJobRuns)
{
    const FormControls &form = m_window->controls();
    EXPECT_EQ(text(form.Button2), L"Стоп");
    EXPECT_FALSE(enabled(form.Button2));
    const HWND window = m_window->handle();
    const RECT ok = placeIn(window, form.Button1);
    const RECT stop = placeIn(window, form.Button2);
    EXPECT_EQ(stop.top, ok.top);
    EXPECT_EQ(stop.bottom - stop.top, ok.bottom - ok.top);
    EXPECT_EQ(stop.right - stop.left, ok.right - ok.left);
    EXPECT_GT(stop.left, ok.right);
    RECT client = {};
    ::GetClientRect(window, &client);
    EXPECT_LE(stop.right, client.right);
    EXPECT_GT(ok.left, placeIn(window, form.CheckBox1).right);
    EXPECT_GT(ok.top, placeIn(window, form.RadioGroup1).bottom);
    ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); // Escape while idle: nothing
    EXPECT_FALSE(m_window->jobRunning());
    answerFolders({kExamples / "models"});
    press(form.Button1);
    EXPECT_TRUE(enabled(form.Button2));
    EXPECT_FALSE(enabled(form.Button1));
    EXPECT_FALSE(enabled(form.ListAction));
    runJobToEnd();
    EXPECT_FALSE(enabled(form.Button2));
    EXPECT_TRUE(enabled(form.Button1));
    EXPECT_TRUE(enabled(form.ListAction));
    EXPECT_FALSE(enabled(form.CheckBox1)); // the list's
}

// While a large file is copied, after the models have been read, the status
// names it and how far its copy has got; the bar keeps the models' count.
// Stopped there, the file is not copied and says so.
TEST_F(WindowFlowTest, TheStatusTellsTheFileBeingCopied)
{
    const FormControls &form = m_window->controls();
    const fs::path models = m_workFolder / "models";
    const fs::path source = m_workFolder / "source";
    writeFile(models / "m.ogf", modelNaming("big"));
    writeHole(source / "big.dds", LONGLONG(4) << 30); // seconds of copying
    writeFile(m_workFolder / "OrigTextur.txt", "");
    m_window->setAction(kCopyJob);
    answerFolders({models, source});
    press(form.Button1);
    pumpUntil([&] { return text(form.Label1).starts_with(L"Копируется big.dds: "); });
    const std::wstring status = text(form.Label1);
    EXPECT_NE(status.find(L" из 4096.0 МБ; готово файлов: 0 из 1"), std::wstring::npos);
    EXPECT_EQ(::SendMessageW(form.ProgressBar1, PBM_GETRANGE, FALSE, 0), 1);
    EXPECT_EQ(::SendMessageW(form.ProgressBar1, PBM_GETPOS, 0, 0), 1);
    press(form.Button2);
    runJobToEnd();
    EXPECT_EQ(text(form.Label1).rfind(L"Работа остановлена, прочитано моделей: 1", 0), 0u);
    const HWND list = m_window->results().list();
    ASSERT_EQ(ListView_GetItemCount(list), 1);
    EXPECT_EQ(cellText(list, 0, 1), L"не скопирована: остановлено");
    EXPECT_TRUE(fs::is_empty(m_workFolder / "textures"));
    holdForPicture("window-stopped-windows");
}

// A copy's warnings are said in the window, under the status, and shown in
// its rows; no message box comes up; the folder opens as before.
TEST_F(WindowFlowTest, ACopysWarningsAreInTheWindow)
{
    const fs::path models = m_workFolder / "models";
    const fs::path source = m_workFolder / "source";
    writeFile(models / "m.ogf", modelNaming("act\\b") + modelNaming("fx\\fire"));
    writeFile(source / "act" / "b.dds", "new b");
    writeFile(source / "fx" / "fire.seq", "1\r\nfx\\fire01\r\nfx\\fire02\r\n");
    writeFile(source / "fx" / "fire01.dds", "f1");
    writeFile(m_workFolder / "textures" / "act" / "b.dds", "edited");
    writeFile(m_workFolder / "OrigTextur.txt", "");
    m_window->setAction(kCopyJob);
    answerFolders({models, source});
    press(m_window->controls().Button1);
    runJobToEnd();
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(m_opened, std::vector<fs::path>{m_workFolder / "textures"});
    const std::wstring status = text(m_window->controls().Label1);
    const std::wstring warnings = L"\nКадров нигде не найдено, они пропущены в своих последовательностях: 1 (имена с "
                                  L"отметкой «нет кадров»)\nФайлов в textures, отличающихся от исходных и "
                                  L"оставленных как есть: 1; отметьте «Обновлять изменённые», чтобы заменить их";
    EXPECT_TRUE(status.ends_with(warnings)) << status.size();
    const HWND list = m_window->results().list();
    ASSERT_GE(ListView_GetItemCount(list), 2);
    EXPECT_EQ(cellText(list, 0, 0), L"act\\b");
    EXPECT_EQ(cellText(list, 0, 1), L"отличается от исходной");
    EXPECT_EQ(cellText(list, 1, 0), L"fx\\fire");
    EXPECT_EQ(cellText(list, 1, 1), L"нет кадров");
}

// How Stop is pressed: clicked, or Escape through the window's message loop.
enum class Press { Click, Escape };

struct StopCase {
    const char *name;
    const JobKind *action;
    Press press;
};

class WindowStopTest : public WindowFlowTest, public ::testing::WithParamInterface<StopCase> { };

// A job stopped part way ends cleanly, as one stopped on the command line:
// nothing written but whole copies, the window idle again, and what the job
// did before the stop shown, marked as stopped.
TEST_P(WindowStopTest, StopEndsTheJobAndShowsWhatItDid)
{
    const StopCase &stop = GetParam();
    const FormControls &form = m_window->controls();
    const fs::path models = m_workFolder / "models";
    const fs::path source = m_workFolder / "source";
    writeFile(models / "m.ogf", modelNaming("a"));
    writeEndlessModel(models / "z.ogf");
    writeFile(source / "a.dds", "aaaa");
    writeFile(m_workFolder / "OrigTextur.txt", "");
    m_window->setAction(*stop.action);
    answerFolders({models, source});
    press(form.Button1);
    ASSERT_TRUE(m_window->jobRunning());
    pumpUntil([&] { return ::SendMessageW(form.ProgressBar1, PBM_GETPOS, 0, 0) >= 1; });
    const auto pressed = std::chrono::steady_clock::now();
    if (stop.press == Press::Click) {
        press(form.Button2);
    } else {
        ::PostMessageW(form.Label1, WM_KEYDOWN, VK_ESCAPE, 0);
        ::PostMessageW(form.Label1, WM_KEYUP, VK_ESCAPE, 0);
    }
    runJobToEnd();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - pressed;
    std::cout << "stopped " << took.count() << " ms after the press (under load, not judged)\n";
    EXPECT_EQ(text(form.Label1).rfind(L"Работа остановлена, прочитано моделей: 1", 0), 0u) << text(form.Label1).size();
    EXPECT_FALSE(fs::exists(m_workFolder / "Spisok_Textur.txt"));
    EXPECT_FALSE(fs::exists(m_workFolder / "No_Textur.txt"));
    EXPECT_TRUE(m_opened.empty());
    EXPECT_TRUE(m_messages.empty());
    EXPECT_FALSE(enabled(form.Button2));
    EXPECT_TRUE(enabled(form.Button1));
    const HWND list = m_window->results().list();
    ASSERT_TRUE(::IsWindowVisible(list));
    if (stop.action == &kListJob) {
        ASSERT_EQ(ListView_GetItemCount(list), 2); // m.ogf and its name
        EXPECT_EQ(cellText(list, 0, 0), L"m.ogf");
        return;
    }
    ASSERT_EQ(ListView_GetItemCount(list), 1);
    EXPECT_EQ(cellText(list, 0, 0), L"a");
    // The copy of a.dds may have ended before the stop, or not: either is told as it is.
    const bool copied = fs::exists(m_workFolder / "textures" / "a.dds");
    EXPECT_EQ(cellText(list, 0, 1), copied ? L"скопирована" : L"не скопирована: остановлено");
}

INSTANTIATE_TEST_SUITE_P(Stops, WindowStopTest,
    ::testing::Values(StopCase{"ListClicked", &kListJob, Press::Click},
        StopCase{"ListEscape", &kListJob, Press::Escape}, StopCase{"CopyClicked", &kCopyJob, Press::Click},
        StopCase{"CopyEscape", &kCopyJob, Press::Escape}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
