#pragma once

#include "JobResults.h"
#include "ResultRows.h"
#include "ResultsWording.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// The text of every cell of the results, once for every window (UTF-8), and
// the folder of each row's file.

// Whether a line of the results is a row itself or one of the rows below it
// (a sequence's frame, a model's name).
enum class RowLevel { Top, Below };

std::string textureCell(const TextureRow &texture, RowLevel level, TextureColumn column, const ResultsWording &wording);
// A model's line (name empty) or the line of its name.
std::string modelCell(
    const ModelRow &model, std::optional<std::size_t> name, ModelColumn column, const ResultsWording &wording);
// The state a model's State tells: that of its name, or its names' worst; none when the job resolved no names.
std::optional<TextureState> modelState(const ModelRow &model, std::optional<std::size_t> name);
std::string problemCell(const ProblemRow &problem, ProblemColumn column, const ResultsWording &wording);

// The folder "open the folder" opens for a row, and whose it is: a texture's
// copy where it stands in textures/ after the job, else its source; none
// (empty) for a name without a file, found nowhere or among the originals.
struct RowFolder {
    std::filesystem::path path;
    FolderOf whose = FolderOf::File;
};
RowFolder folderOf(const JobResults &results, const TextureRow &texture);
RowFolder folderOf(const JobResults &results, const ModelRow &model);
RowFolder folderOf(const ProblemRow &problem);
