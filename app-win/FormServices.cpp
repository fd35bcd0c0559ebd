#include "FormServices.h"

#include <shellapi.h>
#include <shlobj.h>

namespace {

// The folder browser rooted at the desktop, with its new-folder button, for
// file-system folders only and without a box to type a path in.
std::filesystem::path browseForFolder(HWND owner, const std::wstring &instruction)
{
    BROWSEINFOW browse = {};
    browse.hwndOwner = owner;
    browse.lpszTitle = instruction.c_str();
    browse.ulFlags = BIF_NEWDIALOGSTYLE | BIF_RETURNONLYFSDIRS;
    PIDLIST_ABSOLUTE chosen = ::SHBrowseForFolderW(&browse);
    if (!chosen)
        return {};
    std::wstring path(32768, L'\0');
    const bool named = ::SHGetPathFromIDListEx(chosen, path.data(), static_cast<DWORD>(path.size()), GPFIDL_DEFAULT);
    ::CoTaskMemFree(chosen);
    return named ? std::filesystem::path(path.c_str()) : std::filesystem::path();
}

void showMessageBox(HWND owner, MessageKind kind, const std::wstring &caption, const std::wstring &text)
{
    const UINT icon = kind == MessageKind::Error ? MB_ICONERROR : MB_ICONWARNING;
    ::MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | icon);
}

bool askYesNo(HWND owner, const std::wstring &caption, const std::wstring &text)
{
    return ::MessageBoxW(owner, text.c_str(), caption.c_str(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

bool openWithShell(const std::filesystem::path &path)
{
    const HINSTANCE status = ::ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(status) > 32; // the documented test of success
}

} // namespace

FormServices FormServices::desktop()
{
    return {browseForFolder, showMessageBox, openWithShell, askYesNo};
}
