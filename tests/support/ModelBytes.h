#pragma once

#include <string>
#include <vector>

// Model file bytes naming the given textures the way real models do: each
// name zero-terminated and followed by a "models\..." string.
inline std::string modelNaming(const std::vector<std::string> &textures)
{
    using namespace std::string_literals;
    std::string bytes = "OGF\x04\x00\x01"s;
    for (const std::string &texture : textures)
        bytes += "\x10\x00"s + texture + "\0models\\model_def_lplanes\0"s;
    return bytes + "\xff\xfe\0\0"s;
}
