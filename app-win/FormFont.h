#pragma once

#include <windows.h>

// Tahoma 8 pt at dpi where the system has it, else the system's dialog font
// at 8 pt. The caller deletes it.
HFONT createFormFont(UINT dpi);
