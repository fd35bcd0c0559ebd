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

// The folder of a row's file, as "open the folder of this file" opens it; empty when it has none.
std::filesystem::path folderOf(const JobResults &results, const TextureRow &texture);
std::filesystem::path folderOf(const JobResults &results, const ModelRow &model);
std::filesystem::path folderOf(const ProblemRow &problem);
