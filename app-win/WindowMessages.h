#pragma once

#include <windows.h>

// What other threads post to the window.
enum WindowMessage : UINT {
    kRunQueuedCalls = WM_APP + 1, // calls wait in the window's CallQueue
};
