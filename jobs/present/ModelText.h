#pragma once

#include "report/Model.h"
#include "text/CodePage.h"

#include <nlohmann/json_fwd.hpp>

class TextFileWriter;

// What the list and the JSON report tell of a model. A fact about a model is
// written to the list and given in the JSON here.

// The model's block of the list: its path, then its names numbered from 1.
void writeModelBlock(TextFileWriter &list, const Model &model, const CodePage &codePage);

// The model in the JSON report: its path below the models folder; its names
// follow under "textures", written one by one (a model can name millions).
nlohmann::ordered_json modelJson(const Model &model, const CodePage &codePage);
