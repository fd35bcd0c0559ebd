#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

// The form's status, a static control: a text, wrapped, under it a path cut
// in the middle to fit one line, under that a remark; and a tool tip with the
// whole of it, the path uncut. After the label's width changes, refit cuts the
// path again from the whole.
class StatusLine {
public:
    // Over label, a static control of window; the tool tip is made here.
    StatusLine(HWND window, HWND label, HINSTANCE instance);

    // Shows text (UTF-8), path and remark (UTF-8, either may be empty) as above.
    void show(const std::string &text, const std::filesystem::path &path, const std::string &remark);
    // Shows the same again, its path cut to the label's present width.
    void refit();
    // The height the label needs to show all it shows, wrapped at its present width.
    int neededHeight() const;
    // The tool tip: the whole status, its path uncut.
    std::wstring tip() const;

private:
    HWND m_window;
    HWND m_label;
    HWND m_tip;
    std::wstring m_text;
    std::filesystem::path m_path;
    std::wstring m_remark;
};
