// Kelvarn: gathers the textures that a tree of model files uses.
#include "Unit1.h"

#include "WorkFolder.h"
#include "platform/ProgramFolder.h"

#include <commctrl.h>
#include <objbase.h>
#include <shlobj.h>

namespace {

// Keyboard navigation (Tab, arrows, Enter for OK) as in a dialog, and the window's shortcuts.
int runMessageLoop(TForm1 &form)
{
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        HWND window = form.handle();
        if (::IsWindow(window) && (form.handleShortcut(message) || ::IsDialogMessageW(window, &message)))
            continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

std::filesystem::path documentsFolder()
{
    PWSTR path = nullptr;
    std::filesystem::path folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DEFAULT, nullptr, &path)))
        folder = path;
    ::CoTaskMemFree(path);
    return folder;
}

// The program's folder for a portable copy; Documents\Kelvarn where the program
// folder cannot be written (Program Files).
std::filesystem::path workFolder()
{
    return chooseWorkFolder(
        WorkFolderHome::ProgramFolder, {.program = programFolder(), .documents = documentsFolder()});
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    // The folder browser's new-style dialog needs a single-threaded apartment.
    const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    ::InitCommonControlsEx(&controls);
    int status = 0;
    {
        TForm1 window(instance, FormServices::desktop(), workFolder());
        ::ShowWindow(window.handle(), showCommand);
        status = runMessageLoop(window);
    }
    if (SUCCEEDED(com))
        ::CoUninitialize();
    return status;
}
