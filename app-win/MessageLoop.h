#pragma once

#include "Unit1.h"

#include <windows.h>

// Hands message, taken from the thread's queue, to form as the program's loop
// does: the window's shortcuts first (Ctrl+F), then the keyboard navigation of
// a dialog (Tab, arrows, Enter for OK), else to the window it is for.
void deliverMessage(const TForm1 &form, MSG &message);

// Delivers the thread's messages until the window is closed; returns the code the program ends with.
int runMessageLoop(const TForm1 &form);
