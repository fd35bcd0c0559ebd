#pragma once

#include "ResultRows.h"
#include "ResultsWording.h"

#include <cstddef>
#include <optional>
#include <string>

// The text of every cell of the results, once for every window (UTF-8).

// Whether a line of the results is a row itself or one of the rows below it
// (a sequence's frame, a model's name).
enum class RowLevel { Top, Below };

std::string textureCell(const TextureRow &texture, RowLevel level, TextureColumn column, const ResultsWording &wording);
// A model's line (name empty) or the line of its name.
std::string modelCell(const ModelRow &model, std::optional<std::size_t> name, ModelColumn column);
std::string problemCell(const ProblemRow &problem, ProblemColumn column, const ResultsWording &wording);
