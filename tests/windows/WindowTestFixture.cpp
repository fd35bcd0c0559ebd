/*
 * Runs the real form in a temporary folder, with callbacks in place of the dialogs, messages and
 * shell. SetUp builds the form around those callbacks, which record what they are asked and reply
 * from the fixture's fields. A test queues its folder answers, sends the window messages, and lets
 * pumpUntil run the message loop until a condition holds. The callbacks keep a pointer to the
 * fixture, so the window has to go before the fixture does.
 */
#include "WindowTestFixture.h"

#include "CopyTextures.h"
#include "MessageLoop.h"

#include <commctrl.h>
#include <shlobj.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <thread>

namespace {

// The limit of a single pumpUntil call, not of a whole test.
constexpr auto kTimeout = std::chrono::seconds(20);

// The random number keeps runs apart, since create_directories accepts a folder that already
// exists without complaint.
std::filesystem::path freshFolder()
{
    std::random_device random;
    const std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("kelvarn-window-test-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

void WindowTest::SetUp()
{
    m_workFolder = freshFolder();
    FormServices services;
    services.chooseFolder = [this](HWND, const std::wstring &instruction) {
        m_folderInstructions.push_back(instruction);
        // Once the answers have run out, the form gets an empty path; the instruction has been
        // recorded by then all the same.
        if (m_folderAnswers.empty())
            return std::filesystem::path();
        std::filesystem::path answer = m_folderAnswers.front();
        m_folderAnswers.pop_front();
        return answer;
    };
    services.showMessage = [this](HWND, MessageKind kind, const std::wstring &caption, const std::wstring &text) {
        m_messages.push_back({kind, caption, text});
    };
    services.confirm = [this](HWND, const std::wstring &caption, const std::wstring &text) {
        // A question comes without a kind, so Warning is filled in to fit the record.
        m_questions.push_back({MessageKind::Warning, caption, text});
        return m_confirms;
    };
    services.openInShell = [this](const std::filesystem::path &path) {
        m_opened.push_back(path);
        return m_desktopOpens;
    };
    m_window = std::make_unique<TForm1>(::GetModuleHandleW(nullptr), std::move(services), m_workFolder, m_language);
}

void WindowTest::TearDown()
{
    // The window goes first, so that nothing it still holds open keeps the folder from being
    // removed. A failed removal is ignored and does not fail the test.
    m_window.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_workFolder, ignored);
}

void WindowTest::answerFolders(std::vector<std::filesystem::path> folders)
{
    // Replaces any answers left unused instead of adding to them.
    m_folderAnswers.assign(folders.begin(), folders.end());
}

// Checks done before handling any message, so a condition that already holds returns at once and
// leaves the queue as it is. On a timeout the assertion leaves only this function; the caller
// carries on.
void WindowTest::pumpUntil(const std::function<bool()> &done)
{
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    while (!done()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the window did not get there in time";
        MSG message;
        // Empties the queue without blocking: a wait for the next message could sleep past the
        // deadline, or past a condition that changes without one.
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            deliverMessage(*m_window, message);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void WindowTest::runJobToEnd()
{
    pumpUntil([this] { return !m_window->jobRunning(); });
}

void WindowTest::runCopyOfExamples()
{
    const std::filesystem::path examples = kExamplesFolder;
    // copy_file throws if the list is already there, so this can run once per work folder.
    std::filesystem::copy_file(examples / "OrigTextur.txt", m_workFolder / "OrigTextur.txt");
    m_window->setAction(kCopyJob);
    answerFolders({examples / "models", examples / "textures"});
    m_window->Button1Click();
    runJobToEnd();
}

// Sends the form the command a pressed button would send, and returns when it has been handled.
// The button's enabled state plays no part, so a test that cares checks it with enabled.
void WindowTest::click(HWND button)
{
    ::SendMessageW(m_window->handle(), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(button), BN_CLICKED),
        reinterpret_cast<LPARAM>(button));
}

bool WindowTest::enabled(HWND control)
{
    return ::IsWindowEnabled(control);
}

bool WindowTest::checked(HWND control)
{
    return ::SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::wstring WindowTest::text(HWND control)
{
    // One more than the length, for the closing zero; the resize then cuts to the count really
    // copied. For "OK" that is 3 characters, then 2.
    std::wstring caption(static_cast<std::size_t>(::GetWindowTextLengthW(control)) + 1, L'\0');
    caption.resize(
        static_cast<std::size_t>(::GetWindowTextW(control, caption.data(), static_cast<int>(caption.size()))));
    return caption;
}

std::wstring WindowTest::cellText(HWND list, int row, int column)
{
    // Longer cell texts are cut to 511 characters and the zero.
    wchar_t text[512] = {};
    ListView_GetItemText(list, row, column, text, 512);
    return text;
}

// Measures in pixels with the control's own font selected, because a context from GetDC starts
// with the system's default font.
SIZE WindowTest::textSize(HWND control, const std::wstring &line)
{
    HDC dc = ::GetDC(control);
    ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size = {};
    ::GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size);
    ::ReleaseDC(control, dc);
    return size;
}

// Builds the block that a drop from the shell carries: a DROPFILES header, then the names. Paths a
// and b become a, zero, b, zero, zero: 5 characters, 10 bytes.
void WindowTest::dropFiles(const std::vector<std::filesystem::path> &paths)
{
    std::wstring names; // each ended by a zero, and the list by one more
    for (const std::filesystem::path &path : paths)
        names += path.native() + L'\0';
    names += L'\0';
    const std::size_t bytes = names.size() * sizeof(wchar_t);
    // GHND zeroes the block, so the header fields not set below, such as the drop point, are zero.
    HGLOBAL memory = ::GlobalAlloc(GHND, sizeof(DROPFILES) + bytes);
    auto *drop = static_cast<DROPFILES *>(::GlobalLock(memory));
    // The offset from the header's start to the names, which memcpy puts right behind it.
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::memcpy(reinterpret_cast<char *>(drop) + sizeof(DROPFILES), names.data(), bytes);
    ::GlobalUnlock(memory);
    // The window owns the drop from here and frees it (DragFinish).
    ::SendMessageW(m_window->handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
}

void WindowTest::expectEveryCaptionFits()
{
    const FormControls &form = m_window->controls();
    const HWND captioned[] = {
        form.ListAction, form.CopyAction, form.CheckBox1, form.CheckBox2, form.CheckBox3, form.Button1, form.Button2};
    // The width taken by a check or radio mark, at the window's own DPI; push buttons have none
    // and need room for the text alone.
    const int mark = ::GetSystemMetricsForDpi(SM_CXMENUCHECK, ::GetDpiForWindow(m_window->handle()));
    for (HWND control : captioned) {
        const std::wstring caption = text(control);
        const SIZE needed = textSize(control, caption);
        RECT place = {};
        ::GetClientRect(control, &place);
        const bool button = control == form.Button1 || control == form.Button2;
        EXPECT_GE(place.right, needed.cx + (button ? 0 : mark)) << "clipped: " << ::testing::PrintToString(caption);
        EXPECT_GE(place.bottom, needed.cy);
    }
}

// Does nothing unless KELVARN_SCREENSHOT_DIR is set. Otherwise it shows the window, writes the
// area to capture into a .ready file, and holds the test until that file is deleted or the wait
// times out.
void WindowTest::holdForPicture(const std::string &name, PictureOf what)
{
    const char *folder = std::getenv("KELVARN_SCREENSHOT_DIR");
    if (!folder)
        return;
    HWND window = m_window->handle();
    if (what == PictureOf::ClientArea) // at the screen's corner, where the grown window fits a small virtual screen
        ::SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    else
        ::ShowWindow(window, SW_SHOW); // as it is, maximised or not
    ::SetForegroundWindow(window);
    // Its frame drawn as the active window's: Wine, given no input focus by an
    // X server without a window manager, draws every frame as inactive.
    ::SendMessageW(window, WM_NCACTIVATE, TRUE, 0);
    ::UpdateWindow(window);
    // Half a second of handling messages, so that pending painting is done before the picture.
    const auto painted = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    pumpUntil([painted] { return std::chrono::steady_clock::now() > painted; });
    RECT area = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    if (what == PictureOf::ClientArea) {
        ::GetClientRect(window, &area);
        ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT *>(&area), 2);
    }
    const std::filesystem::path ready = std::filesystem::path(folder) / (name + ".ready");
    const std::filesystem::path writing = std::filesystem::path(folder) / (name + ".writing");
    {
        // The block closes the stream before the rename, which Windows would refuse for a file
        // still open this way.
        std::ofstream out(writing);
        // Width, height and offset in screen pixels: left 8, top 31, right 408, bottom 331 is
        // written as 400x300+8+31.
        out << area.right - area.left << 'x' << area.bottom - area.top << '+' << area.left << '+' << area.top << '\n';
        ASSERT_TRUE(out.good()) << "cannot write " << writing;
    }
    std::filesystem::rename(writing, ready); // whole when the script sees it
    pumpUntil([&ready] { return !std::filesystem::exists(ready); });
}
