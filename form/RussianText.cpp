/*
 * Looks English texts up in a hash table built on first use from the generated pairs; the text
 * itself is the key, so it must match exactly.
 */
#include "RussianText.h"

#include <string_view>
#include <unordered_map>

namespace {

// Generated at build time from translations/kelvarn_ru.ts.
constexpr std::pair<std::string_view, std::string_view> kTranslations[] = {
#include "RussianTable.inc"
};

const std::unordered_map<std::string_view, std::string_view> &translations()
{
    // Its keys and values are views into kTranslations, which lasts as long as the program.
    static const std::unordered_map<std::string_view, std::string_view> table(
        std::begin(kTranslations), std::end(kTranslations));
    return table;
}

} // namespace

std::string russianText(const char *english)
{
    const auto found = translations().find(english);
    return std::string(found != translations().end() ? found->second : english);
}

bool hasRussianText(const char *english)
{
    return translations().contains(english);
}
