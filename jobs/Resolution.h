#pragma once

#include <filesystem>

// How a texture name resolved.
struct Resolution {
    enum class Kind { Image, Sequence, Original, Missing };
    Kind kind = Kind::Missing;
    std::filesystem::path file; // an image or a sequence: its path below the textures folder
};
