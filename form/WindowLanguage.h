#pragma once

#include "present/Wording.h"

#include <optional>
#include <string_view>

// The language a window speaks: its captions, its dialogs' instructions, its
// messages, its status and its results. The command line speaks English.
enum class Language { Russian, English };

// The language --lang names: "ru" or "en"; nothing for any other name.
std::optional<Language> languageNamed(std::string_view name);

// The window's language on a system whose user interface is in the locale
// localeName (POSIX "ru_RU.UTF-8", Windows "ru-RU"): Russian there, English
// elsewhere.
Language systemLanguage(std::string_view localeName);

// The program's texts in language, through the table made from the Russian
// translations for Russian.
Translation translationInto(Language language);
