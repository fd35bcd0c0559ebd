#pragma once

#include "report/Problems.h"
#include "text/CodePage.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

class TextFileWriter;

// One model as it was read: what the jobs are handed, and what the list and
// the report tell of it. A fact about a model is read, written to the list
// and given in the JSON here.
struct Model {
    std::filesystem::path path; // full path
    std::filesystem::path relative; // below the models folder
    std::vector<std::u16string> names; // texture names, decoded, in file order
    std::optional<Problem> problem; // why it could not be read in full; no names then
};

// The buffer a model is read through, in bounded pieces whatever its size;
// one per reading thread, reused from model to model.
class ModelBuffer {
public:
    ModelBuffer();
    std::span<char> piece() { return m_bytes; }

private:
    std::string m_bytes;
};

// The texture names of the model file at path, through buffer; a file that
// cannot be read in full gives no names and a problem naming it and why (so
// does a stop asked for while it is read: a big model is left at once).
Model ReadModelTextures(std::filesystem::path path, std::filesystem::path relative, const CodePage &codePage,
    ModelBuffer &buffer, std::stop_token stop = {});

// The model's block of the list: its path, then its names numbered from 1.
void writeModelBlock(TextFileWriter &list, const Model &model, const CodePage &codePage);

// The model in the JSON report: its path below the models folder; its names
// follow under "textures", written one by one (a model can name millions).
nlohmann::ordered_json modelJson(const Model &model, const CodePage &codePage);
