#pragma once

#include "present/Wording.h"

// While it lives (around the making of the application): a fatal error of
// Qt's, such as no display to connect to, ends the program with status 1
// once Qt's message and a line of the window's own in wording's language are
// told, instead of aborting it (status 134, and a core dump).
class StartWithoutDisplay {
public:
    explicit StartWithoutDisplay(Translation translation);
    ~StartWithoutDisplay();
    StartWithoutDisplay(const StartWithoutDisplay &) = delete;
    StartWithoutDisplay &operator=(const StartWithoutDisplay &) = delete;
};
