#pragma once

#include <windows.h>

// What a running job posts to the window from its thread.
enum WindowMessage : UINT {
    kJobControlsEnabled = WM_APP + 1, // wParam: TRUE to enable, FALSE to disable
    kJobSearching, // the bar shows a busy state
    kJobRange, // wParam: minimum; lParam: maximum
    kJobProgress, // the latest position waits in the job's channel
    kJobOpen, // paths to open wait in the job's channel
    kJobFinished, // the job's thread has ended
};
