// The Windows window in-process, its dialogs, message boxes and shell calls
// replaced: the form, its states, the OK command's checks and dialogs, and
// both jobs end to end on the shipped examples.
#include "CopyTextures.h"
#include "ListTextures.h"
#include "WindowArguments.h"
#include "WindowTestFixture.h"
#include "support/DescriptorBytes.h"

#include <commctrl.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <numeric>
#include <utility>

namespace {

namespace fs = std::filesystem;

const fs::path kExamples = kExamplesFolder;
const std::wstring kChooseModels = L"Выберите папку с моделями";
const std::wstring kChooseTextures = L"Выберите папку textures";

std::string contents(const fs::path &file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The text of a cell of a list view, as the list asks its window for it.
std::wstring cell(HWND list, int row, int column)
{
    wchar_t text[512] = {};
    ListView_GetItemText(list, row, column, text, 512);
    return text;
}

// The title of a tab of a tab control.
std::wstring tabTitle(HWND tabs, int tab)
{
    wchar_t text[256] = {};
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 256;
    TabCtrl_GetItem(tabs, tab, &item);
    return text;
}

std::vector<std::wstring> listBoxItems(HWND box)
{
    std::vector<std::wstring> items;
    const auto count = static_cast<WPARAM>(::SendMessageW(box, LB_GETCOUNT, 0, 0));
    for (WPARAM at = 0; at < count; ++at) {
        std::wstring item(static_cast<std::size_t>(::SendMessageW(box, LB_GETTEXTLEN, at, 0)), L'\0');
        ::SendMessageW(box, LB_GETTEXT, at, reinterpret_cast<LPARAM>(item.data()));
        items.push_back(item);
    }
    return items;
}

std::wstring clipboardText(HWND owner)
{
    std::wstring text;
    if (!::OpenClipboard(owner))
        return text;
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t *>(::GlobalLock(data));
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return text;
}

// What the user does to the results, sent as the controls themselves send it to the window.
void chooseRow(HWND list, int row)
{
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void clickHeader(HWND window, HWND list, int column)
{
    NMLISTVIEW click = {};
    click.hdr = {list, static_cast<UINT_PTR>(::GetDlgCtrlID(list)), LVN_COLUMNCLICK};
    click.iItem = -1;
    click.iSubItem = column;
    ::SendMessageW(window, WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
}

void chooseState(HWND window, HWND states, int item)
{
    ::SendMessageW(states, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
    ::SendMessageW(
        window, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(states), CBN_SELCHANGE), reinterpret_cast<LPARAM>(states));
}

// Whether a static control is tall enough for the whole of its text, wrapped.
bool showsWhole(HWND label)
{
    std::wstring shown(static_cast<std::size_t>(::GetWindowTextLengthW(label)) + 1, L'\0');
    shown.resize(static_cast<std::size_t>(::GetWindowTextW(label, shown.data(), static_cast<int>(shown.size()))));
    RECT room = {};
    ::GetClientRect(label, &room);
    RECT needed = {0, 0, room.right, 0};
    HDC dc = ::GetDC(label);
    ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0)));
    ::DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    ::ReleaseDC(label, dc);
    return needed.bottom <= room.bottom;
}

void command(HWND window, int id)
{
    ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

// Ctrl with key pressed and let go on the keyboard: through the system's input to the focused window.
void pressControlWith(WORD key)
{
    const std::pair<WORD, DWORD> strokes[]
        = {{VK_CONTROL, 0}, {key, 0}, {key, KEYEVENTF_KEYUP}, {VK_CONTROL, KEYEVENTF_KEYUP}};
    INPUT keys[std::size(strokes)] = {};
    for (std::size_t at = 0; at < std::size(strokes); ++at) {
        keys[at].type = INPUT_KEYBOARD;
        keys[at].ki.wVk = strokes[at].first;
        keys[at].ki.dwFlags = strokes[at].second;
    }
    const auto count = static_cast<UINT>(std::size(keys));
    ASSERT_EQ(::SendInput(count, keys, static_cast<int>(sizeof(INPUT))), count);
}

// A control's place in the client area of window.
RECT placeIn(HWND window, HWND control)
{
    RECT place = {};
    ::GetWindowRect(control, &place);
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT *>(&place), 2);
    return place;
}

// The work area of the monitor window is most on.
RECT workAreaOf(HWND window)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

std::wstring lastLine(const std::wstring &text)
{
    return text.substr(text.rfind(L'\n') + 1);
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
        {form.CheckBox2, L"Обновлять изменённые"},
        {form.CheckBox3, L"Учитывать .thm"},
    };
    for (const auto &[control, caption] : captions)
        EXPECT_EQ(text(control), caption);
    EXPECT_TRUE(checked(form.ListAction));
    EXPECT_FALSE(checked(form.CopyAction));
    EXPECT_TRUE(enabled(form.Button1));
    EXPECT_FALSE(enabled(form.CheckBox1));
    EXPECT_FALSE(enabled(form.CheckBox2));
    EXPECT_FALSE(enabled(form.CheckBox3));
    EXPECT_EQ(::SendMessageW(form.ProgressBar1, PBM_GETPOS, 0, 0), 0);
}

TEST_F(WindowTest, EveryCaptionFitsItsControl)
{
    expectEveryCaptionFits();
}

struct StateCase {
    const JobKind *action;
    bool unlocked;
    bool bumpEnabled;
    bool bumpChecked;
};

class WindowStateTest : public WindowTest, public ::testing::WithParamInterface<StateCase> { };

// The option boxes are ticked on the copy action first; then the action and the job lock change.
TEST_P(WindowStateTest, OptionBoxesAndButtonFollowTheActionAndTheLock)
{
    const StateCase &state = GetParam();
    const FormControls &form = m_window->controls();
    m_window->setAction(kCopyJob);
    for (HWND option : {form.CheckBox1, form.CheckBox2, form.CheckBox3})
        ::SendMessageW(option, BM_SETCHECK, BST_CHECKED, 0);
    m_window->setAction(*state.action);
    m_window->setControlsEnabled(state.unlocked);
    for (HWND option : {form.CheckBox1, form.CheckBox2, form.CheckBox3}) {
        EXPECT_EQ(enabled(option), state.bumpEnabled);
        EXPECT_EQ(checked(option), state.bumpChecked);
    }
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

namespace {

// Whether control is shown on its window, whether or not the window is on the screen.
bool shownOnItsWindow(HWND control)
{
    return (::GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool samePlace(const RECT &a, const RECT &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

// With the refusal comes a button where the status is, the form's controls
// where they were: it makes the list from the game's textures folder through
// the job runner, says where and how many names, and the next OK copies.
TEST_F(WindowTest, TheRefusalOffersToMakeTheListAndTheNextOkCopies)
{
    const FormControls &form = m_window->controls();
    const HWND others[] = {form.ProgressBar1, form.Button1, form.RadioGroup1, form.ListAction, form.CopyAction,
        form.CheckBox1, form.CheckBox2};
    std::vector<RECT> places;
    for (HWND control : others)
        places.push_back(placeIn(m_window->handle(), control));
    EXPECT_FALSE(shownOnItsWindow(form.OriginalsButton));
    m_window->setAction(kCopyJob);
    m_window->Button1Click();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_TRUE(m_folderInstructions.empty());
    EXPECT_TRUE(shownOnItsWindow(form.OriginalsButton));
    EXPECT_FALSE(shownOnItsWindow(form.Label1));
    EXPECT_EQ(text(form.OriginalsButton), L"Создать OrigTextur.txt…");
    const RECT offer = placeIn(m_window->handle(), form.OriginalsButton);
    const RECT status = placeIn(m_window->handle(), form.Label1);
    EXPECT_EQ(offer.left, status.left);
    EXPECT_EQ(offer.top, status.top);
    EXPECT_GE(offer.right - offer.left, textSize(form.OriginalsButton, text(form.OriginalsButton)).cx);
    for (std::size_t control = 0; control < places.size(); ++control)
        EXPECT_TRUE(samePlace(placeIn(m_window->handle(), others[control]), places[control])) << control;

    answerFolders({kExamples / "textures"});
    click(form.OriginalsButton);
    EXPECT_TRUE(m_window->jobRunning()); // on the runner's thread
    runJobToEnd();
    EXPECT_EQ(m_folderInstructions, std::vector<std::wstring>{L"Выберите папку textures игры"});
    EXPECT_FALSE(shownOnItsWindow(form.OriginalsButton));
    EXPECT_TRUE(shownOnItsWindow(form.Label1));
    const std::string list = contents(m_workFolder / "OrigTextur.txt");
    EXPECT_NE(list.find("wpn\\wpn_ak74\r\n"), std::string::npos) << list;
    const std::size_t names = static_cast<std::size_t>(std::count(list.begin(), list.end(), '\n'));
    EXPECT_EQ(m_window->status().tip(),
        L"Имён текстур в списке: " + std::to_wstring(names) + L"; список: "
            + (m_workFolder / "OrigTextur.txt").native());
    EXPECT_EQ(m_messages.size(), 1u);

    fs::create_directory(m_workFolder / "other");
    std::ofstream(m_workFolder / "other" / "x.dds").put('x'); // none of the models' textures
    answerFolders({kExamples / "models", m_workFolder / "other"});
    m_window->Button1Click();
    runJobToEnd();
    EXPECT_EQ(m_messages.size(), 1u);
    const std::string missing = contents(m_workFolder / "No_Textur.txt");
    EXPECT_NE(missing.find("wpn\\wpn_pm\r\n"), std::string::npos) << missing;
    EXPECT_EQ(missing.find("wpn\\wpn_ak74\r\n"), std::string::npos) << missing;
}

// A list already there is replaced only when the user says yes.
TEST_F(WindowTest, MakingTheListAsksBeforeReplacingOne)
{
    {
        std::ofstream(m_workFolder / "OrigTextur.txt") << "mine";
    }
    answerFolders({kExamples / "textures"});
    click(m_window->controls().OriginalsButton);
    ASSERT_EQ(m_questions.size(), 1u);
    EXPECT_EQ(m_questions[0].caption, L"Замена списка");
    EXPECT_EQ(m_questions[0].text,
        (m_workFolder / "OrigTextur.txt").native() + L" уже есть. Заменить его именами текстур из "
            + (kExamples / "textures").native() + L"?");
    EXPECT_FALSE(m_window->jobRunning());
    EXPECT_EQ(contents(m_workFolder / "OrigTextur.txt"), "mine");

    m_confirms = true;
    answerFolders({kExamples / "textures"});
    click(m_window->controls().OriginalsButton);
    runJobToEnd();
    EXPECT_EQ(m_questions.size(), 2u);
    EXPECT_NE(contents(m_workFolder / "OrigTextur.txt").find("wpn\\wpn_ak74\r\n"), std::string::npos);
    EXPECT_TRUE(m_messages.empty());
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
    EXPECT_EQ(status.substr(0, status.find(L'\n')), L"Моделей: 6, имён текстур: 11, различных: 10; список:");
    EXPECT_TRUE(status.ends_with(L"Spisok_Textur.txt")) << ::testing::PrintToString(status);
    holdForPicture("window-windows"); // the README's picture after a list job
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

// The update box sits below the status, every other control where it was.
TEST_F(WindowTest, UpdateBoxReplacesAChangedCopy)
{
    const FormControls &form = m_window->controls();
    RECT status = {};
    RECT box = {};
    ::GetWindowRect(form.Label1, &status);
    ::GetWindowRect(form.CheckBox2, &box);
    EXPECT_GE(box.top, status.bottom);
    fs::copy_file(kExamples / "OrigTextur.txt", m_workFolder / "OrigTextur.txt");
    const fs::path changed = m_workFolder / "textures" / "act" / "act_bandit_head.dds";
    fs::create_directories(changed.parent_path());
    std::ofstream(changed, std::ios::binary) << "edited";
    m_window->setAction(kCopyJob);
    ::SendMessageW(form.CheckBox2, BM_SETCHECK, BST_CHECKED, 0);
    answerFolders({kExamples / "models", kExamples / "textures"});
    m_window->Button1Click();
    EXPECT_FALSE(enabled(form.CheckBox2));
    runJobToEnd();
    EXPECT_TRUE(m_messages.empty());
    EXPECT_TRUE(checked(form.CheckBox2));
    EXPECT_EQ(contents(changed), contents(kExamples / "textures" / "act" / "act_bandit_head.dds"));
    // The copy's status is longer than the room placed for it: it grows, the box moves below it.
    EXPECT_TRUE(showsWhole(form.Label1)) << ::testing::PrintToString(text(form.Label1));
    ::GetWindowRect(form.Label1, &status);
    ::GetWindowRect(form.CheckBox2, &box);
    EXPECT_GE(box.top, status.bottom);
}

// The descriptors box sits below the update box and moves with it; ticked,
// the copy takes each texture's descriptor and the maps it names.
TEST_F(WindowTest, DescriptorsBoxTakesTheDescriptors)
{
    const FormControls &form = m_window->controls();
    const auto expectBelowTheUpdateBox = [&form] {
        RECT update = {};
        RECT box = {};
        ::GetWindowRect(form.CheckBox2, &update);
        ::GetWindowRect(form.CheckBox3, &box);
        EXPECT_GE(box.top, update.bottom);
    };
    expectBelowTheUpdateBox();
    const fs::path textures = m_workFolder / "source";
    fs::copy(kExamples / "textures", textures, fs::copy_options::recursive);
    std::ofstream(textures / "act" / "act_bandit_head.thm", std::ios::binary)
        << descriptorNaming({"act\\act_bandit_body", "", ""});
    std::ofstream(textures / "act" / "act_bandit_body.thm", std::ios::binary) << descriptorNaming({});
    fs::copy_file(kExamples / "OrigTextur.txt", m_workFolder / "OrigTextur.txt");
    m_window->setAction(kCopyJob);
    ::SendMessageW(form.CheckBox3, BM_SETCHECK, BST_CHECKED, 0);
    answerFolders({kExamples / "models", textures});
    m_window->Button1Click();
    EXPECT_FALSE(enabled(form.CheckBox3));
    runJobToEnd();
    EXPECT_TRUE(checked(form.CheckBox3));
    for (const char *descriptor : {"act/act_bandit_head.thm", "act/act_bandit_body.thm"})
        EXPECT_EQ(contents(m_workFolder / "textures" / descriptor), contents(textures / descriptor)) << descriptor;
    expectBelowTheUpdateBox();
}

TEST_F(WindowTest, CopyJobShowsItsNamesBelowTheFormMissingFirstAndTheFilterNarrowsThem)
{
    fs::copy_file(kExamples / "OrigTextur.txt", m_workFolder / "OrigTextur.txt");
    m_window->setAction(kCopyJob);
    answerFolders({kExamples / "models", kExamples / "textures"});
    RECT form = {};
    ::GetClientRect(m_window->handle(), &form);
    m_window->Button1Click();
    runJobToEnd();
    const HWND list = m_window->results().list();
    RECT grown = {};
    ::GetClientRect(m_window->handle(), &grown);
    EXPECT_GT(grown.bottom, form.bottom);
    RECT status = {};
    RECT rows = {};
    ::GetWindowRect(m_window->controls().Label1, &status);
    ::GetWindowRect(list, &rows);
    EXPECT_TRUE(::GetWindowLongPtrW(list, GWL_STYLE) & WS_VISIBLE); // the window itself is not shown here
    EXPECT_LE(status.bottom, rows.top);
    EXPECT_GT(ListView_GetItemCount(list), 11); // the 11 names and a sequence's frames below it
    EXPECT_EQ(cell(list, 0, 0), L"wpn\\wpn_pm");
    EXPECT_EQ(cell(list, 0, 1), L"не найдена");
    EXPECT_EQ(cell(list, 1, 0), L"wpn\\wpn_хol");
    EXPECT_EQ(cell(list, 2, 1), L"скопирована");
    holdForPicture("window-results-windows"); // the README's picture after a copy with missing names
    ::SetWindowTextW(m_window->results().filterBox(), L"WPN_Х");
    EXPECT_EQ(ListView_GetItemCount(list), 1);
    EXPECT_EQ(cell(list, 0, 0), L"wpn\\wpn_хol");
}

// After a copy of the examples (10 distinct names, 2 of them missing): the pages, the
// state filter, sorting, copying names, a row's folder, the models naming a
// name, Ctrl+F and the status's tool tip, as the user reaches them.
TEST_F(WindowTest, ResultsHavePagesStatesSortingCopyingFoldersAndUsers)
{
    runCopyOfExamples();
    const HWND window = m_window->handle();
    ResultsList &results = m_window->results();
    const HWND list = results.list();
    ASSERT_EQ(TabCtrl_GetItemCount(results.pages()), 3);
    EXPECT_EQ(tabTitle(results.pages(), 0), L"Текстуры (различных: 10)");
    EXPECT_EQ(tabTitle(results.pages(), 2), L"Проблемы (0)");
    EXPECT_EQ(text(results.states()), L"все состояния, имён: 10");
    chooseState(window, results.states(), 1); // the first state some name is in: the missing ones
    EXPECT_EQ(text(results.states()), L"не найдена, имён: 2");
    EXPECT_EQ(ListView_GetItemCount(list), 2);
    chooseState(window, results.states(), 0);
    clickHeader(window, list, 0);
    clickHeader(window, list, 0); // a second click: descending
    EXPECT_EQ(cell(list, 0, 0), L"wpn\\wpn_хol");
    chooseRow(list, 0);
    ListView_SetItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED);
    command(window, ResultsList::kCopyNamesCommand);
    EXPECT_EQ(clipboardText(window), L"wpn\\wpn_хol\r\nwpn\\wpn_pm");
    EXPECT_EQ(text(results.usersTitle()), L"Модели, где есть wpn\\wpn_хol: 1");
    ASSERT_EQ(listBoxItems(results.users()).size(), 1u);
    EXPECT_TRUE(listBoxItems(results.users())[0].ends_with(L"wpn_pm.ogf"));
    clickHeader(window, list, 0); // ascending again
    const int copied = 0; // act\\act_bandit_body, first in name order
    chooseRow(list, copied);
    m_opened.clear();
    command(window, ResultsList::kOpenFolderCommand);
    const std::wstring name = cell(list, copied, 0);
    ASSERT_EQ(m_opened.size(), 1u) << ::testing::PrintToString(name);
    EXPECT_EQ(m_opened[0], (m_workFolder / "textures" / fs::path(cell(list, copied, 2))).parent_path()); // the copy's
    TabCtrl_SetCurSel(results.pages(), 1);
    NMHDR changed = {results.pages(), static_cast<UINT_PTR>(::GetDlgCtrlID(results.pages())), TCN_SELCHANGE};
    ::SendMessageW(window, WM_NOTIFY, changed.idFrom, reinterpret_cast<LPARAM>(&changed));
    EXPECT_EQ(ListView_GetItemCount(list), 6 + 11); // the models and their names
    TabCtrl_SetCurSel(results.pages(), 2);
    ::SendMessageW(window, WM_NOTIFY, changed.idFrom, reinterpret_cast<LPARAM>(&changed));
    EXPECT_FALSE(::GetWindowLongPtrW(results.states(), GWL_STYLE) & WS_VISIBLE); // a page without states
    ::ShowWindow(window, SW_SHOW);
    command(window, ResultsList::kFindCommand);
    EXPECT_EQ(::GetFocus(), results.filterBox());
    EXPECT_TRUE(m_window->status().tip().ends_with((m_workFolder / "textures").wstring()))
        << ::testing::PrintToString(m_window->status().tip());
}

// Narrowed, a page says how many of its rows show and the states count what
// the typed text lets through; the models page tells each name's state and
// narrows to the models with a name found nowhere.
TEST_F(WindowTest, NarrowedPagesSayHowManyRowsShowAndModelsTellTheirStates)
{
    runCopyOfExamples();
    const HWND window = m_window->handle();
    ResultsList &results = m_window->results();
    const HWND list = results.list();
    ::SetWindowTextW(results.filterBox(), L"wpn");
    const std::wstring shown = std::to_wstring(ListView_GetItemCount(list));
    EXPECT_EQ(tabTitle(results.pages(), 0), L"Текстуры (показано " + shown + L" из 10)");
    EXPECT_EQ(text(results.states()), L"все состояния, имён: " + shown);
    ::SetWindowTextW(results.filterBox(), L"");
    EXPECT_EQ(tabTitle(results.pages(), 0), L"Текстуры (различных: 10)");
    TabCtrl_SetCurSel(results.pages(), 1);
    NMHDR changed = {results.pages(), static_cast<UINT_PTR>(::GetDlgCtrlID(results.pages())), TCN_SELCHANGE};
    ::SendMessageW(window, WM_NOTIFY, changed.idFrom, reinterpret_cast<LPARAM>(&changed));
    EXPECT_TRUE(::GetWindowLongPtrW(results.states(), GWL_STYLE) & WS_VISIBLE);
    chooseState(window, results.states(), 1); // the first state: the names found nowhere
    EXPECT_EQ(text(results.states()), L"не найдена, моделей: 1");
    EXPECT_EQ(tabTitle(results.pages(), 1), L"Модели (показано 1 из 6)");
    EXPECT_TRUE(cell(list, 0, 0).ends_with(L"wpn_pm.ogf")) << ::testing::PrintToString(cell(list, 0, 0));
    EXPECT_EQ(cell(list, 0, 2), L"не найдена");
    ASSERT_EQ(ListView_GetItemCount(list), 1 + 2); // its two names, both found nowhere
    EXPECT_EQ(cell(list, 1, 2), L"не найдена");
    EXPECT_EQ(cell(list, 2, 2), L"не найдена");
}

// The texts of a menu's items, in order.
std::vector<std::wstring> menuItems(HMENU menu)
{
    std::vector<std::wstring> items;
    for (int at = 0; at < ::GetMenuItemCount(menu); ++at) {
        wchar_t text[256] = {};
        ::GetMenuStringW(menu, static_cast<UINT>(at), text, static_cast<int>(std::size(text)), MF_BYPOSITION);
        items.emplace_back(text);
    }
    ::DestroyMenu(menu);
    return items;
}

// A row's menu says whose folder it opens and leaves it out where there is
// none; when nothing could open the folder, the user is told which.
TEST_F(WindowTest, ARowsMenuOpensTheCopysFolderOrSaysItCouldNot)
{
    runCopyOfExamples();
    ResultsList &results = m_window->results();
    const HWND list = results.list();
    chooseRow(list, 0); // wpn\wpn_pm, found nowhere
    EXPECT_EQ(menuItems(results.rowMenu()), std::vector<std::wstring>{L"Копировать имена"});
    chooseRow(list, 2); // copied
    EXPECT_EQ(menuItems(results.rowMenu()), (std::vector<std::wstring>{L"Открыть папку копии", L"Копировать имена"}));
    m_messages.clear();
    m_desktopOpens = false;
    command(m_window->handle(), ResultsList::kOpenFolderCommand);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].kind, MessageKind::Warning);
    const fs::path folder = (m_workFolder / "textures" / fs::path(cell(list, 2, 2))).parent_path();
    EXPECT_NE(m_messages[0].text.find(folder.wstring()), std::wstring::npos)
        << ::testing::PrintToString(m_messages[0].text);
}

// The middle of a list's cell, in its client area.
POINT middleOf(HWND list, int row, int column)
{
    RECT cell = {};
    ListView_GetSubItemRect(list, row, column, LVIR_LABEL, &cell);
    return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}

// Each column is as wide as its title and texts, all of them in the list:
// the names and paths whole where the window, maximised, has the room; a cell
// its column cuts has the whole text in a tool tip.
TEST_F(WindowTest, ColumnsFitTheirTextsAndACutCellHasATip)
{
    runCopyOfExamples();
    ::ShowWindow(m_window->handle(), SW_SHOWMAXIMIZED);
    pumpUntil([this] { return ::IsZoomed(m_window->handle()) != FALSE; });
    const ResultsList &results = m_window->results();
    const HWND list = results.list();
    const HWND header = ListView_GetHeader(list);
    std::vector<int> widths;
    std::vector<int> widest; // of each column's texts
    for (int column = 0; column < Header_GetItemCount(header); ++column) {
        wchar_t title[256] = {};
        HDITEMW item = {};
        item.mask = HDI_TEXT;
        item.pszText = title;
        item.cchTextMax = 256;
        Header_GetItem(header, column, &item);
        widths.push_back(ListView_GetColumnWidth(list, column));
        EXPECT_GE(widths.back(), textSize(header, title).cx) << column;
        widest.push_back(0);
        for (int row = 0; row < ListView_GetItemCount(list); ++row)
            widest.back() = std::max<int>(widest.back(), textSize(list, cell(list, row, column)).cx);
    }
    RECT room = {};
    ::GetClientRect(list, &room);
    const bool allFit = std::accumulate(widest.begin(), widest.end(), 0) < room.right * 3 / 4;
    for (std::size_t column = 0; column < widths.size(); ++column) {
        if (allFit || column == 1 || column >= 3) { // the state, size and count, always
            EXPECT_GE(widths[column], widest[column]) << column;
        }
    }
    EXPECT_LE(std::accumulate(widths.begin(), widths.end(), 0), room.right);
    EXPECT_EQ(results.cutTextAt(middleOf(list, 2, 1)), L""); // shown whole
    const std::wstring file = cell(list, 2, 2);
    ListView_SetColumnWidth(list, 2, textSize(list, file).cx / 2);
    EXPECT_EQ(results.cutTextAt(middleOf(list, 2, 2)), file);
}

// Ctrl+A on the keyboard in the list selects every row.
TEST_F(WindowTest, ControlASelectsEveryRow)
{
    runCopyOfExamples();
    const HWND list = m_window->results().list();
    ::ShowWindow(m_window->handle(), SW_SHOWNORMAL);
    ::SetForegroundWindow(m_window->handle());
    ::SetFocus(list);
    pressControlWith('A');
    pumpUntil([list] { return ::GetKeyState(VK_CONTROL) >= 0 && ListView_GetSelectedCount(list) > 1; });
    EXPECT_EQ(static_cast<int>(ListView_GetSelectedCount(list)), ListView_GetItemCount(list));
}

// The first job's status is laid out at the width the window has with its
// results: the path, cut to the narrow form before, shows whole; a path too
// long for that width too is cut in the middle to fit it.
TEST_F(WindowTest, TheFirstJobsStatusShowsItsPathAtTheWidthOfTheResults)
{
    const HWND label = m_window->controls().Label1;
    answerFolders({kExamples / "models"});
    m_window->Button1Click();
    runJobToEnd();
    const fs::path list = m_workFolder / "Spisok_Textur.txt";
    EXPECT_EQ(lastLine(text(label)), list.native());
    EXPECT_TRUE(showsWhole(label)) << ::testing::PrintToString(text(label));
    const fs::path deep = m_workFolder / std::wstring(40, L'п') / std::wstring(40, L'т') / "Spisok_Textur.txt";
    m_window->showStatus("Моделей: 6", deep, "");
    const std::wstring shown = lastLine(text(label));
    EXPECT_NE(shown.find(L"..."), std::wstring::npos) << ::testing::PrintToString(shown);
    EXPECT_TRUE(shown.ends_with(L"Spisok_Textur.txt")) << ::testing::PrintToString(shown);
    RECT room = {};
    ::GetClientRect(label, &room);
    EXPECT_LE(textSize(label, shown).cx, room.right);
    EXPECT_GT(textSize(label, shown).cx, room.right * 3 / 4) << "cut to the width of the form, not of the results";
    EXPECT_TRUE(m_window->status().tip().ends_with(deep.native()));
}

// The tab control is only its strip: the filter box follows it, with no empty band of the tab's own page between.
TEST_F(WindowTest, TheViewStartsRightUnderTheTabStrip)
{
    runCopyOfExamples();
    const HWND window = m_window->handle();
    const ResultsList &results = m_window->results();
    const RECT strip = placeIn(window, results.pages());
    RECT page = strip;
    TabCtrl_AdjustRect(results.pages(), FALSE, &page);
    const RECT filter = placeIn(window, results.filterBox());
    EXPECT_LE(page.bottom, page.top) << "the tab's page holds nothing, so it takes no room";
    EXPECT_GE(filter.top, strip.bottom);
    EXPECT_LT(filter.top - page.top, (filter.bottom - filter.top) / 2);
}

// Grown with the results, the window stays on the screen: moved up and left
// as far as needs be, its top left corner on the screen when it is larger.
TEST_F(WindowTest, TheGrownWindowStaysOnTheScreen)
{
    runCopyOfExamples();
    RECT window = {};
    ::GetWindowRect(m_window->handle(), &window);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(m_window->handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT &area = monitor.rcWork;
    EXPECT_GE(window.left, area.left);
    EXPECT_GE(window.top, area.top);
    EXPECT_EQ(
        std::min(window.right, area.right) - window.left, std::min(window.right - window.left, area.right - area.left));
    EXPECT_EQ(std::min(window.bottom, area.bottom) - window.top,
        std::min(window.bottom - window.top, area.bottom - area.top));
}

// Grown with the results, at 192 DPI too, the window is no larger than the
// screen less the task bar, all of it on it.
TEST_F(WindowTest, TheGrownWindowFitsTheWorkArea)
{
    runCopyOfExamples();
    RECT window = {};
    ::GetWindowRect(m_window->handle(), &window);
    const RECT area = workAreaOf(m_window->handle());
    EXPECT_GE(window.left, area.left);
    EXPECT_GE(window.top, area.top);
    EXPECT_LE(window.right, area.right);
    EXPECT_LE(window.bottom, area.bottom);
    const RECT users = placeIn(m_window->handle(), m_window->results().users());
    RECT client = {};
    ::GetClientRect(m_window->handle(), &client);
    EXPECT_LE(users.bottom, client.bottom) << "the models naming a texture show";
    chooseRow(m_window->results().list(), 0); // a name found nowhere, and below it the model that needs it
    EXPECT_EQ(listBoxItems(m_window->results().users()).size(), 1u);
    holdForPicture(
        "window-" + std::to_string(::GetDpiForWindow(m_window->handle())) + "dpi-windows", PictureOf::Screen);
}

// The window has a sizeable frame with the minimise and maximise buttons;
// maximised or made larger, the results list takes the room and the form's
// controls keep their places; restored, all is as before.
TEST_F(WindowTest, TheResultsTakeTheRoomTheWindowGivesThem)
{
    const HWND window = m_window->handle();
    const auto style = ::GetWindowLongPtrW(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    runCopyOfExamples();
    const HWND list = m_window->results().list();
    const RECT button = placeIn(window, m_window->controls().Button1);
    const RECT rows = placeIn(window, list);
    const int perPage = ListView_GetCountPerPage(list);
    ::ShowWindow(window, SW_SHOWMAXIMIZED);
    pumpUntil([window] { return ::IsZoomed(window) != FALSE; });
    RECT frame = {};
    ::GetWindowRect(window, &frame);
    const RECT area = workAreaOf(window);
    EXPECT_LE(frame.left, area.left);
    EXPECT_LE(frame.top, area.top);
    EXPECT_GE(frame.right, area.right);
    EXPECT_GE(frame.bottom, area.bottom) << "the whole screen less the task bar";
    RECT client = {};
    ::GetClientRect(window, &client);
    const RECT maximised = placeIn(window, list);
    const RECT users = placeIn(window, m_window->results().users());
    EXPECT_EQ(placeIn(window, m_window->controls().Button1).top, button.top);
    EXPECT_EQ(placeIn(window, m_window->controls().Button1).left, button.left);
    EXPECT_EQ(maximised.top, rows.top);
    EXPECT_GT(maximised.bottom - maximised.top, rows.bottom - rows.top);
    EXPECT_GT(ListView_GetCountPerPage(list), perPage);
    EXPECT_LE(users.bottom, client.bottom);
    EXPECT_GT(users.bottom, client.bottom - (users.bottom - users.top)) << "no band left empty below";
    EXPECT_GE(maximised.right, client.right - (rows.left + 1)) << "as wide as the window";
    chooseRow(list, 0); // a name found nowhere, and below it the model that needs it
    EXPECT_EQ(listBoxItems(m_window->results().users()).size(), 1u);
    holdForPicture("window-maximised-windows", PictureOf::Screen); // the README's picture of it
    ::ShowWindow(window, SW_RESTORE);
    pumpUntil([window] { return ::IsZoomed(window) == FALSE; });
    EXPECT_EQ(placeIn(window, list).bottom, rows.bottom);
}

// Made as small as the frame lets it, the window still holds the form whole.
TEST_F(WindowTest, TheSmallestWindowHoldsTheForm)
{
    runCopyOfExamples();
    const HWND window = m_window->handle();
    RECT now = {};
    ::GetWindowRect(window, &now);
    // As the frame's drag asks: the least size comes from WM_GETMINMAXINFO.
    MINMAXINFO limits = {};
    ::SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    ::SetWindowPos(window, nullptr, now.left, now.top, limits.ptMinTrackSize.x, limits.ptMinTrackSize.y,
        SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client = {};
    ::GetClientRect(window, &client);
    for (HWND control : {m_window->controls().Button1, m_window->controls().CheckBox2, m_window->controls().Label1}) {
        const RECT place = placeIn(window, control);
        EXPECT_LE(place.right, client.right);
        EXPECT_LE(place.bottom, client.bottom);
    }
    EXPECT_GE(placeIn(window, m_window->results().list()).top, placeIn(window, m_window->controls().CheckBox2).bottom);
}

struct FocusCase {
    const char *name;
    HWND (*control)(TForm1 &window); // where the focus is when Ctrl+F is pressed
};

class WindowFindKeyTest : public WindowTest, public ::testing::WithParamInterface<FocusCase> { };

// Ctrl+F on the keyboard, wherever the focus is, takes it to the filter box with its text selected.
TEST_P(WindowFindKeyTest, ControlFGoesToTheFilter)
{
    runCopyOfExamples();
    const HWND filter = m_window->results().filterBox();
    ::SetWindowTextW(filter, L"act");
    ::SendMessageW(filter, EM_SETSEL, 3, 3); // nothing selected
    ::ShowWindow(m_window->handle(), SW_SHOWNORMAL);
    ::SetForegroundWindow(m_window->handle());
    ::SetFocus(GetParam().control(*m_window));
    pressControlWith('F');
    using Selection = std::pair<DWORD, DWORD>;
    const Selection whole = {0, 3};
    const auto selection = [filter] {
        DWORD start = 0;
        DWORD end = 0;
        ::SendMessageW(filter, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return Selection(start, end);
    };
    // Ctrl let go is the last key the window gets: by then it has handled the others.
    pumpUntil([&] { return ::GetFocus() == filter && selection() == whole && ::GetKeyState(VK_CONTROL) >= 0; });
    EXPECT_EQ(::GetFocus(), filter);
    EXPECT_EQ(selection(), whole) << "the filter's text selected";
    EXPECT_EQ(text(filter), L"act") << "the key is taken whole, no letter typed";
}

INSTANTIATE_TEST_SUITE_P(Focus, WindowFindKeyTest,
    ::testing::Values(FocusCase{"List", [](TForm1 &window) { return window.results().list(); }},
        FocusCase{"Models", [](TForm1 &window) { return window.results().users(); }},
        FocusCase{"Ok", [](TForm1 &window) { return window.controls().Button1; }},
        FocusCase{"Filter", [](TForm1 &window) { return window.results().filterBox(); }}),
    [](const auto &row) { return std::string(row.param.name); });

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

struct DropCase {
    const char *name;
    const JobKind *action;
    bool origList;
    std::vector<std::wstring> instructions;
    const wchar_t *messageStart; // nullptr: no message
    const char *written; // in the work folder; nullptr: nothing
};

class WindowDropTest : public WindowTest, public ::testing::WithParamInterface<DropCase> { };

TEST_P(WindowDropTest, ADroppedFolderStartsTheChosenAction)
{
    const DropCase &drop = GetParam();
    if (drop.origList)
        fs::copy_file(kExamples / "OrigTextur.txt", m_workFolder / "OrigTextur.txt");
    m_window->setAction(*drop.action);
    answerFolders({kExamples / "textures"});
    dropFiles({kExamples / "models"});
    runJobToEnd();
    EXPECT_EQ(m_folderInstructions, drop.instructions);
    ASSERT_EQ(m_messages.size(), drop.messageStart ? 1u : 0u);
    if (drop.messageStart) {
        EXPECT_TRUE(m_messages[0].text.starts_with(drop.messageStart)) << ::testing::PrintToString(m_messages[0].text);
    }
    if (drop.written) {
        EXPECT_TRUE(fs::exists(m_workFolder / drop.written));
    } else {
        EXPECT_TRUE(fs::is_empty(m_workFolder));
    }
}

INSTANTIATE_TEST_SUITE_P(Drops, WindowDropTest,
    ::testing::Values(DropCase{"List", &kListJob, false, {}, nullptr, "Spisok_Textur.txt"},
        DropCase{"Copy", &kCopyJob, true, {kChooseTextures}, nullptr, "textures/act/act_bandit_head.dds"},
        DropCase{
            "CopyWithoutOrigList", &kCopyJob, false, {}, L"Не найден OrigTextur.txt, работа прекращена.", nullptr}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(WindowTest, OnlyOneDroppedFolderIsTakenWhileTheWindowIsIdle)
{
    dropFiles({kExamples / "OrigTextur.txt"});
    dropFiles({kExamples / "models", kExamples / "textures"});
    dropFiles({m_workFolder / "nowhere"});
    EXPECT_FALSE(m_window->jobRunning());
    dropFiles({kExamples / "models"});
    EXPECT_TRUE(m_window->jobRunning());
    dropFiles({kExamples / "models"}); // while the job runs: nothing more
    runJobToEnd();
    EXPECT_EQ(m_opened.size(), 1u);
    EXPECT_TRUE(m_folderInstructions.empty());
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(WindowTest, AFolderGivenAtStartIsTheModelsFolder)
{
    const WindowArguments arguments = readWindowArguments({L"--lang", L"ru", (kExamples / "models").native()});
    ASSERT_EQ(arguments.refusal, nullptr);
    m_window->runOnFolder(arguments.modelsFolder);
    runJobToEnd();
    EXPECT_TRUE(m_folderInstructions.empty());
    EXPECT_EQ(contents(m_workFolder / "Spisok_Textur.txt").substr(0, 23), "#####################\r\n");
}

struct ArgumentsCase {
    std::vector<std::wstring> arguments;
    std::optional<Language> language;
    fs::path folder;
    const char *refusal;
    std::string refused;
};

TEST(WindowArguments, GiveTheLanguageAndTheFolderOrSayWhatIsWrong)
{
    const ArgumentsCase cases[] = {
        {{}, std::nullopt, {}, nullptr, ""},
        {{L"C:\\Игры\\models"}, std::nullopt, L"C:\\Игры\\models", nullptr, ""},
        {{L"--lang", L"en"}, Language::English, {}, nullptr, ""},
        {{L"--lang", L"ru", L"m"}, Language::Russian, L"m", nullptr, ""},
        {{L"m", L"--lang", L"en"}, Language::English, L"m", nullptr, ""},
        {{L"--lang", L"de"}, std::nullopt, {}, "The language %1 is not ru or en", "de"},
        {{L"--lang"}, std::nullopt, {}, "The language %1 is not ru or en", ""},
        {{L"--workdir", L"w"}, std::nullopt, {}, "Unknown option %1", "--workdir"},
        {{L"a", L"b"}, std::nullopt, L"a", "Only one folder can be given; %1 is one too many", "b"},
    };
    for (const ArgumentsCase &each : cases) {
        const WindowArguments read = readWindowArguments(each.arguments);
        const std::string shown = ::testing::PrintToString(each.arguments);
        EXPECT_EQ(read.refusal ? std::string(read.refusal) : "", each.refusal ? each.refusal : "") << shown;
        EXPECT_EQ(read.refused, each.refused) << shown;
        if (!each.refusal) {
            EXPECT_EQ(read.language, each.language) << shown;
            EXPECT_EQ(read.modelsFolder, each.folder) << shown;
        }
    }
}

// The window on a Windows whose language is not Russian.
class EnglishWindowTest : public WindowTest {
protected:
    EnglishWindowTest() { m_language = Language::English; }
};

TEST_F(EnglishWindowTest, ShowsItsCaptionsDialogsMessagesAndResultsInEnglish)
{
    const FormControls &form = m_window->controls();
    const std::pair<HWND, std::wstring> captions[] = {
        {m_window->handle(), L"Kelvarn"},
        {form.Button1, L"OK"},
        {form.RadioGroup1, L"Action"},
        {form.ListAction, L"List the textures"},
        {form.CopyAction, L"Copy the textures"},
        {form.CheckBox1, L"Include bump maps"},
    };
    for (const auto &[control, caption] : captions)
        EXPECT_EQ(text(control), caption);
    expectEveryCaptionFits();
    m_window->setAction(kCopyJob);
    m_window->Button1Click();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].caption, L"Error");
    EXPECT_TRUE(m_messages[0].text.starts_with(L"OrigTextur.txt not found in "));
    fs::copy_file(kExamples / "OrigTextur.txt", m_workFolder / "OrigTextur.txt");
    answerFolders({kExamples / "models", kExamples / "textures"});
    m_desktopOpens = false;
    m_window->Button1Click();
    runJobToEnd();
    EXPECT_EQ(m_folderInstructions,
        (std::vector<std::wstring>{L"Choose the folder with models", L"Choose the textures folder"}));
    const std::wstring status = text(form.Label1);
    EXPECT_TRUE(status.starts_with(L"6 models read, 11 texture names, 10 distinct; 9 files copied"))
        << ::testing::PrintToString(status);
    EXPECT_TRUE(status.ends_with(L"Could not open the folder textures; open it yourself. Could not open No_Textur.txt; "
                                 L"open it yourself."))
        << ::testing::PrintToString(status);
    // Every line of the status shows: the text wrapped to the label's width takes no more than its height.
    RECT label = {};
    ::GetClientRect(form.Label1, &label);
    RECT needed = label;
    HDC dc = ::GetDC(form.Label1);
    ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(form.Label1, WM_GETFONT, 0, 0)));
    ::DrawTextW(dc, status.c_str(), static_cast<int>(status.size()), &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    ::ReleaseDC(form.Label1, dc);
    EXPECT_LE(needed.bottom, label.bottom) << ::testing::PrintToString(status);
    const HWND list = m_window->results().list();
    EXPECT_EQ(cell(list, 0, 1), L"missing");
    holdForPicture("english-" + std::to_string(::GetDpiForWindow(m_window->handle())) + "dpi");
}
