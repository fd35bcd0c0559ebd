#pragma once

#include "Unit1.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The shipped examples, as Wine names their folder.
extern const char *const kExamplesFolder;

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
    // Handles the window's messages, as the program's loop does, until done() or a timeout (a failure).
    void pumpUntil(const std::function<bool()> &done);
    void runJobToEnd();
    // Copies the textures of the shipped examples (two names missing) through the form, to the job's end.
    void runCopyOfExamples();
    // Clicks a button of the form, as the user does, whether it shows or not.
    void click(HWND button);
    static bool enabled(HWND control);
    static bool checked(HWND control);
    static std::wstring text(HWND control);
    // The text of a cell of a list view, as the list asks its window for it.
    static std::wstring cellText(HWND list, int row, int column);
    // The size of line in control's font.
    static SIZE textSize(HWND control, const std::wstring &line);
    // Drops paths onto the window as Explorer does, through WM_DROPFILES.
    void dropFiles(const std::vector<std::filesystem::path> &paths);
    // Every caption of the form shows whole in its control.
    void expectEveryCaptionFits();
    // What a picture of the window takes.
    enum class PictureOf {
        ClientArea, // the window's client area, the window moved to the screen's corner first
        Screen, // the whole screen, the window where it stands (maximised, or kept on the work area)
    };
    // With KELVARN_SCREENSHOT_DIR set, shows the window and holds it,
    // handling its messages, for scripts/windows-pictures.sh to take its
    // picture: writes NAME.ready in that folder, holding the part of the
    // screen to take (WIDTHxHEIGHT+LEFT+TOP), and waits until the script has
    // removed it. Drawing the screen from inside the program, as Wine gives
    // it, comes out black.
    void holdForPicture(const std::string &name, PictureOf what = PictureOf::ClientArea);

    Language m_language = Language::Russian; // the window's; a subclass may set another before SetUp
    std::filesystem::path m_workFolder;
    std::unique_ptr<TForm1> m_window;
    std::deque<std::filesystem::path> m_folderAnswers;
    std::vector<std::wstring> m_folderInstructions;
    std::vector<ShownMessage> m_messages;
    std::vector<ShownMessage> m_questions; // asked to be answered yes or no (their kind unused)
    bool m_confirms = false; // the answer to every question
    std::vector<std::filesystem::path> m_opened;
    bool m_desktopOpens = true; // what opening a result answers
};
