// Kelvarn: gathers the textures that a tree of model files uses.
#include "MainWindow.h"

#include "platform/ProgramFolder.h"

#include <commctrl.h>
#include <objbase.h>

namespace {

// Keyboard navigation (Tab, arrows, Enter for OK) as in a dialog.
int runMessageLoop(HWND window)
{
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (::IsWindow(window) && ::IsDialogMessageW(window, &message))
            continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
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
        MainWindow window(instance, FormServices::desktop(), programFolder());
        ::ShowWindow(window.handle(), showCommand);
        status = runMessageLoop(window.handle());
    }
    if (SUCCEEDED(com))
        ::CoUninitialize();
    return status;
}
