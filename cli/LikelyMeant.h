#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one of known that given was most likely meant as: the nearest by edit
// distance (a letter left out, added, changed, or two neighbours swapped,
// letter case aside), when it is near enough to be a slip rather than another
// word; nothing otherwise, or when given is one of known as it stands.
std::optional<std::string> likelyMeant(std::string_view given, const std::vector<std::string> &known);
