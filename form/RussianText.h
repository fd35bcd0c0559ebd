#pragma once

#include <string>

// The Russian of one of the windows' English texts, from the same translations
// the Qt window loads (the English itself where there is none).
std::string russianText(const char *english);

// Whether there is a Russian translation of english.
bool hasRussianText(const char *english);
