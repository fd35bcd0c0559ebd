#pragma once

#include "copy/SourceIndex.h"
#include "report/JobReport.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The lines of the list of original textures at list that look like a
// file's path rather than a texture name (a "/", or a texture file's
// extension at the end): no name a model gives matches them.
std::optional<Caution> pathLikeOriginals(const std::filesystem::path &list, const std::vector<std::u16string> &lines);

// A textures folder that holds no texture file at all.
std::optional<Caution> noTextureFiles(const std::filesystem::path &folder, const SourceIndex &source);
