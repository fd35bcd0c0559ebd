// The Windows window from a job's start to its end, through the messages its
// controls send: the results shown after every job however it was started.
#include "WindowTestFixture.h"

#include <commctrl.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kExamples = kExamplesFolder;

// A button pressed as the user presses it: the button tells its window.
void press(HWND button)
{
    ::SendMessageW(button, BM_CLICK, 0, 0);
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

} // namespace
