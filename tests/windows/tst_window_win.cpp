// The Windows window in-process, its dialogs, message boxes and shell calls
// replaced: the form, its states, the OK command's checks and dialogs, and
// both jobs end to end on the shipped examples.
#include "CopyTextures.h"
#include "ListTextures.h"
#include "WindowTestFixture.h"

#include <commctrl.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

const fs::path kExamples = KELVARN_EXAMPLES;
const std::wstring kChooseModels = L"Выберите папку с моделями";
const std::wstring kChooseTextures = L"Выберите папку textures";

std::string contents(const fs::path &file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

} // namespace

TEST_F(WindowTest, ShowsTheFormWithItsCaptions)
{
    const FormControls &form = m_window->controls();
    EXPECT_EQ(text(m_window->handle()), L"Kelvarn");
    const std::pair<HWND, std::wstring> captions[] = {
        {form.Button1, L"OK"},
        {form.RadioGroup1, L"Выбор действия"},
        {form.ListAction, L"Вывести список текстур"},
        {form.CopyAction, L"Копировать текстуры"},
        {form.CheckBox1, L"Учитывать бампы"},
    };
    for (const auto &[control, caption] : captions)
        EXPECT_EQ(text(control), caption);
    EXPECT_TRUE(checked(form.ListAction));
    EXPECT_FALSE(checked(form.CopyAction));
    EXPECT_TRUE(enabled(form.Button1));
    EXPECT_FALSE(enabled(form.CheckBox1));
    EXPECT_EQ(::SendMessageW(form.ProgressBar1, PBM_GETPOS, 0, 0), 0);
}

TEST_F(WindowTest, EveryCaptionFitsItsControl)
{
    const FormControls &form = m_window->controls();
    const HWND captioned[] = {form.ListAction, form.CopyAction, form.CheckBox1, form.Button1};
    const int mark = ::GetSystemMetricsForDpi(SM_CXMENUCHECK, ::GetDpiForWindow(m_window->handle()));
    for (HWND control : captioned) {
        HDC dc = ::GetDC(control);
        ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
        SIZE textSize = {};
        const std::wstring caption = text(control);
        ::GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &textSize);
        ::ReleaseDC(control, dc);
        RECT place = {};
        ::GetClientRect(control, &place);
        EXPECT_GE(place.right, textSize.cx + (control == form.Button1 ? 0 : mark))
            << "clipped: " << ::testing::PrintToString(caption);
        EXPECT_GE(place.bottom, textSize.cy);
    }
}

struct StateCase {
    const JobKind *action;
    bool unlocked;
    bool bumpEnabled;
    bool bumpChecked;
};

class WindowStateTest : public WindowTest, public ::testing::WithParamInterface<StateCase> { };

// The bump box is ticked on the copy action first; then the action and the job lock change.
TEST_P(WindowStateTest, BumpBoxAndButtonFollowTheActionAndTheLock)
{
    const StateCase &state = GetParam();
    const FormControls &form = m_window->controls();
    m_window->setAction(kCopyJob);
    ::SendMessageW(form.CheckBox1, BM_SETCHECK, BST_CHECKED, 0);
    m_window->setAction(*state.action);
    m_window->setControlsEnabled(state.unlocked);
    EXPECT_EQ(enabled(form.CheckBox1), state.bumpEnabled);
    EXPECT_EQ(checked(form.CheckBox1), state.bumpChecked);
    EXPECT_EQ(enabled(form.Button1), state.unlocked);
    EXPECT_EQ(enabled(form.ListAction), state.unlocked);
    EXPECT_EQ(enabled(form.CopyAction), state.unlocked);
}

INSTANTIATE_TEST_SUITE_P(States, WindowStateTest,
    ::testing::Values(StateCase{&kCopyJob, true, true, true}, StateCase{&kListJob, true, false, false},
        StateCase{&kCopyJob, false, false, true}, StateCase{&kListJob, false, false, false}));

TEST_F(WindowTest, CopyWithoutOrigListShowsTheErrorBeforeAnyDialog)
{
    m_window->setAction(kCopyJob);
    m_window->Button1Click();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].kind, MessageKind::Error);
    EXPECT_EQ(m_messages[0].caption, L"Ошибка");
    EXPECT_EQ(m_messages[0].text,
        L"Не найден OrigTextur.txt, работа прекращена.\nФайл ищется в папке " + m_workFolder.native()
            + L"; для начала работы достаточно пустого файла.");
    EXPECT_TRUE(m_folderInstructions.empty());
    EXPECT_FALSE(m_window->jobRunning());
}

struct CancelCase {
    const JobKind *action;
    std::vector<fs::path> answers; // the last one cancels
    std::vector<std::wstring> instructions;
};

class WindowCancelTest : public WindowTest, public ::testing::WithParamInterface<CancelCase> { };

TEST_P(WindowCancelTest, CancellingAFolderDialogStartsNothing)
{
    const CancelCase &cancel = GetParam();
    fs::copy_file(kExamples / "OrigTextur.txt", m_workFolder / "OrigTextur.txt");
    m_window->setAction(*cancel.action);
    answerFolders(cancel.answers);
    m_window->Button1Click();
    EXPECT_EQ(m_folderInstructions, cancel.instructions);
    EXPECT_FALSE(m_window->jobRunning());
    EXPECT_TRUE(m_messages.empty());
    EXPECT_TRUE(enabled(m_window->controls().Button1));
    EXPECT_FALSE(fs::exists(m_workFolder / "Spisok_Textur.txt"));
    EXPECT_FALSE(fs::exists(m_workFolder / "textures"));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, WindowCancelTest,
    ::testing::Values(CancelCase{&kListJob, {fs::path()}, {kChooseModels}},
        CancelCase{&kCopyJob, {fs::path()}, {kChooseModels}},
        CancelCase{&kCopyJob, {kExamples / "models", fs::path()}, {kChooseModels, kChooseTextures}}));

TEST_F(WindowTest, TexturesFolderThatIsTheTargetIsRefused)
{
    fs::copy_file(kExamples / "OrigTextur.txt", m_workFolder / "OrigTextur.txt");
    fs::create_directory(m_workFolder / "textures");
    m_window->setAction(kCopyJob);
    answerFolders({kExamples / "models", m_workFolder / "textures"});
    m_window->Button1Click();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].caption, L"Ошибка");
    EXPECT_FALSE(m_window->jobRunning());
}

TEST_F(WindowTest, ListJobWritesTheListAndOpensIt)
{
    answerFolders({kExamples / "models"});
    m_window->Button1Click();
    EXPECT_FALSE(enabled(m_window->controls().Button1)) << "locked as soon as the job starts";
    runJobToEnd();
    EXPECT_EQ(m_folderInstructions, std::vector<std::wstring>{kChooseModels});
    EXPECT_TRUE(m_messages.empty());
    const fs::path list = m_workFolder / "Spisok_Textur.txt";
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_TRUE(fs::equivalent(m_opened[0], list));
    EXPECT_EQ(contents(list).substr(0, 23), "#####################\r\n");
    EXPECT_TRUE(enabled(m_window->controls().Button1));
    EXPECT_EQ(::SendMessageW(m_window->controls().ProgressBar1, PBM_GETPOS, 0, 0), 0);
    const std::wstring status = text(m_window->controls().Label1);
    EXPECT_EQ(status.substr(0, status.find(L'\n')), L"Моделей: 6, имён текстур: 11; список:");
    EXPECT_TRUE(status.ends_with(L"Spisok_Textur.txt")) << ::testing::PrintToString(status);
    // The README's picture of the window after a list job.
    if (const char *screenshot = std::getenv("KELVARN_SCREENSHOT"))
        saveScreenshot(screenshot);
}

TEST_F(WindowTest, ResultTheDesktopCannotOpenIsNamedInTheStatus)
{
    m_desktopOpens = false;
    answerFolders({kExamples / "models"});
    m_window->Button1Click();
    runJobToEnd();
    const std::wstring status = text(m_window->controls().Label1);
    EXPECT_TRUE(status.ends_with(L"\nНе удалось открыть Spisok_Textur.txt; откройте его сами."))
        << ::testing::PrintToString(status);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(WindowTest, CopyJobCopiesTheTexturesWithBumpsAndOpensTheResults)
{
    fs::copy_file(kExamples / "OrigTextur.txt", m_workFolder / "OrigTextur.txt");
    m_window->setAction(kCopyJob);
    ::SendMessageW(m_window->controls().CheckBox1, BM_SETCHECK, BST_CHECKED, 0);
    answerFolders({kExamples / "models", kExamples / "textures"});
    m_window->Button1Click();
    runJobToEnd();
    EXPECT_TRUE(m_messages.empty());
    EXPECT_TRUE(fs::is_regular_file(m_workFolder / "textures" / "act" / "act_bandit_head.dds"));
    EXPECT_TRUE(fs::is_regular_file(m_workFolder / "textures" / "act" / "act_bandit_head_bump.dds"));
    EXPECT_TRUE(fs::is_regular_file(m_workFolder / "No_Textur.txt"));
    EXPECT_FALSE(m_opened.empty());
}

TEST_F(WindowTest, ClosingStopsTheJobAndShowsNothing)
{
    answerFolders({kExamples / "models"});
    m_window->Button1Click();
    ::SendMessageW(m_window->handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(m_window->jobRunning());
    EXPECT_EQ(m_window->handle(), nullptr);
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessageW(&message);
    EXPECT_TRUE(m_messages.empty());
}
