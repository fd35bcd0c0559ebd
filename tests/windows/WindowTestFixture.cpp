#include "WindowTestFixture.h"

#include <shlobj.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <random>
#include <thread>

namespace {

constexpr auto kTimeout = std::chrono::seconds(20);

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
        if (m_folderAnswers.empty())
            return std::filesystem::path();
        std::filesystem::path answer = m_folderAnswers.front();
        m_folderAnswers.pop_front();
        return answer;
    };
    services.showMessage = [this](HWND, MessageKind kind, const std::wstring &caption, const std::wstring &text) {
        m_messages.push_back({kind, caption, text});
    };
    services.openInShell = [this](const std::filesystem::path &path) {
        m_opened.push_back(path);
        return m_desktopOpens;
    };
    m_window = std::make_unique<TForm1>(::GetModuleHandleW(nullptr), std::move(services), m_workFolder, m_language);
}

void WindowTest::TearDown()
{
    m_window.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_workFolder, ignored);
}

void WindowTest::answerFolders(std::vector<std::filesystem::path> folders)
{
    m_folderAnswers.assign(folders.begin(), folders.end());
}

void WindowTest::pumpUntil(const std::function<bool()> &done)
{
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    while (!done()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the window did not get there in time";
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageW(&message);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void WindowTest::runJobToEnd()
{
    pumpUntil([this] { return !m_window->jobRunning(); });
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
    std::wstring caption(static_cast<std::size_t>(::GetWindowTextLengthW(control)) + 1, L'\0');
    caption.resize(
        static_cast<std::size_t>(::GetWindowTextW(control, caption.data(), static_cast<int>(caption.size()))));
    return caption;
}

void WindowTest::dropFiles(const std::vector<std::filesystem::path> &paths)
{
    std::wstring names; // each ended by a zero, and the list by one more
    for (const std::filesystem::path &path : paths)
        names += path.native() + L'\0';
    names += L'\0';
    const std::size_t bytes = names.size() * sizeof(wchar_t);
    HGLOBAL memory = ::GlobalAlloc(GHND, sizeof(DROPFILES) + bytes);
    auto *drop = static_cast<DROPFILES *>(::GlobalLock(memory));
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
    const HWND captioned[] = {form.ListAction, form.CopyAction, form.CheckBox1, form.CheckBox2, form.Button1};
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

void WindowTest::saveScreenshot(const std::filesystem::path &bitmap)
{
    HWND window = m_window->handle();
    ::ShowWindow(window, SW_SHOWNORMAL);
    ::SetForegroundWindow(window);
    ::UpdateWindow(window);
    const auto painted = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    pumpUntil([painted] { return std::chrono::steady_clock::now() > painted; });
    RECT area = {};
    ::GetClientRect(window, &area);
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT *>(&area), 2);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP pixels = ::CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ previous = ::SelectObject(memory, pixels);
    ::BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    ::SelectObject(memory, previous);
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    std::string rows(static_cast<std::size_t>((width * 3 + 3) / 4 * 4 * height), '\0');
    ::GetDIBits(memory, pixels, 0, static_cast<UINT>(height), rows.data(), reinterpret_cast<BITMAPINFO *>(&header),
        DIB_RGB_COLORS);
    ::DeleteObject(pixels);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    const DWORD offset = sizeof(BITMAPFILEHEADER) + sizeof header;
    const BITMAPFILEHEADER file = {0x4D42, static_cast<DWORD>(offset + rows.size()), 0, 0, offset};
    std::ofstream out(bitmap, std::ios::binary);
    out.write(reinterpret_cast<const char *>(&file), sizeof file);
    out.write(reinterpret_cast<const char *>(&header), sizeof header);
    out.write(rows.data(), static_cast<std::streamsize>(rows.size()));
    ASSERT_TRUE(out.good()) << "cannot write " << bitmap;
}
