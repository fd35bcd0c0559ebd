#include "WindowTestFixture.h"

#include <chrono>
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
    services.openInShell = [this](const std::filesystem::path &path) { m_opened.push_back(path); };
    m_window = std::make_unique<MainWindow>(::GetModuleHandleW(nullptr), std::move(services), m_workFolder);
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
