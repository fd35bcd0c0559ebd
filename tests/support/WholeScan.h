#pragma once

// The texture names of a whole file's bytes, scanned as one piece.
#include "scan/TextureNameScan.h"

#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::string> scanWhole(std::string_view data)
{
    std::vector<std::string> names;
    TextureNameScanner scanner;
    (void)scanner.scan(data, [&names](std::string_view name) { names.emplace_back(name); });
    return names;
}
