#pragma once

class QCoreApplication;

// The window speaks Russian: its own words and Qt's dialogs and buttons.
void installRussian(QCoreApplication &app);
