#pragma once

#include "present/JobEnd.h"

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>

// What the window asks of the desktop. Tests replace these, so no test ever
// opens a real dialog, message box, file manager or editor.
struct FormServices {
    // Lets the user pick a folder; empty when cancelled.
    std::function<std::filesystem::path(HWND owner, const std::wstring &instruction)> chooseFolder;
    std::function<void(HWND owner, MessageKind kind, const std::wstring &caption, const std::wstring &text)>
        showMessage;
    // Opens a file or folder the way the desktop opens it; false when it cannot.
    std::function<bool(const std::filesystem::path &path)> openInShell;
    // Asks a question to be answered yes or no; true for yes.
    std::function<bool(HWND owner, const std::wstring &caption, const std::wstring &text)> confirm;

    static FormServices desktop();
};
