#include "WindowLanguage.h"

#include "RussianText.h"

std::optional<Language> languageNamed(std::string_view name)
{
    if (name == "ru")
        return Language::Russian;
    if (name == "en")
        return Language::English;
    return std::nullopt;
}

Language systemLanguage(std::string_view localeName)
{
    // The language is the locale's first part, before its territory, code set or modifier.
    const std::string_view language = localeName.substr(0, localeName.find_first_of("_-.@"));
    return language == "ru" ? Language::Russian : Language::English;
}

Translation translationInto(Language language)
{
    return language == Language::Russian ? Translation(russianText) : Translation(english);
}
