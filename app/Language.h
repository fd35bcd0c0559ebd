#pragma once

#include "report/Wording.h"

class QCoreApplication;

// The window speaks Russian: its own words and Qt's dialogs and buttons.
void installRussian(QCoreApplication &app);

// The window's own words through the translations installRussian installed.
Translation qtTranslation();
