#pragma once

#include "WindowLanguage.h"
#include "present/Wording.h"

class QCoreApplication;

// The window speaks language: in Russian its own words and Qt's dialogs and
// buttons through their translations; in English as written.
void installLanguage(QCoreApplication &app, Language language);

// The language of the system the window runs on: Russian on a Russian one.
Language systemsLanguage();

// The window's own words through the translations installLanguage installed.
Translation qtTranslation();
