#pragma once

#include <string_view>
#include <vector>

// The texture-name rule as a plain byte-by-byte walk, to check the real scan
// against: "models" at i preceded by a zero byte (never at position 0) names
// the bytes back to the nearest earlier zero, if there is one; the walk then
// goes on after "models", or at i + 1 when nothing was named.
inline std::vector<std::string_view> referenceTextureNames(std::string_view data)
{
    std::vector<std::string_view> names;
    for (std::size_t i = 1; i < data.size(); ++i) {
        if (data[i - 1] != '\0' || data.substr(i, 6) != "models")
            continue;
        std::size_t k = i - 1;
        while (k > 0 && data[k - 1] != '\0')
            --k;
        if (k == 0)
            continue; // no zero before the name
        names.push_back(data.substr(k, i - 1 - k));
        i += 5;
    }
    return names;
}
