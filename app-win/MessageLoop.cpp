/*
 * Pumps the thread's messages, offering each to the form's shortcuts and dialog keys first while
 * its window exists.
 */
#include "MessageLoop.h"

void deliverMessage(const TForm1 &form, MSG &message)
{
    HWND window = form.handle();
    if (::IsWindow(window)
        && (::TranslateAcceleratorW(window, form.shortcuts(), &message) || ::IsDialogMessageW(window, &message)))
        return;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}

int runMessageLoop(const TForm1 &form)
{
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0)
        deliverMessage(form, message);
    // WM_QUIT carries the exit code in wParam.
    return static_cast<int>(message.wParam);
}
