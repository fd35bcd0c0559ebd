#pragma once

#include "Unit1.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the window asked of the desktop, recorded instead of done.
struct ShownMessage {
    MessageKind kind;
    std::wstring caption;
    std::wstring text;
};

// A window on a fresh work folder, its dialogs, messages and shell calls
// replaced: folder answers are given in advance, the rest is recorded.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The next folder dialogs return these, in order; an empty path cancels.
    void answerFolders(std::vector<std::filesystem::path> folders);
    // Handles the window's messages until done() or a timeout (a failure).
    void pumpUntil(const std::function<bool()> &done);
    void runJobToEnd();
    static bool enabled(HWND control);
    static bool checked(HWND control);
    static std::wstring text(HWND control);
    // Drops paths onto the window as Explorer does, through WM_DROPFILES.
    void dropFiles(const std::vector<std::filesystem::path> &paths);
    // Every caption of the form shows whole in its control.
    void expectEveryCaptionFits();
    // Shows the window and saves what the screen shows of its client area as a BMP file.
    void saveScreenshot(const std::filesystem::path &bitmap);

    Language m_language = Language::Russian; // the window's; a subclass may set another before SetUp
    std::filesystem::path m_workFolder;
    std::unique_ptr<TForm1> m_window;
    std::deque<std::filesystem::path> m_folderAnswers;
    std::vector<std::wstring> m_folderInstructions;
    std::vector<ShownMessage> m_messages;
    std::vector<std::filesystem::path> m_opened;
    bool m_desktopOpens = true; // what opening a result answers
};
