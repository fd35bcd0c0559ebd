#pragma once

#include "report/Model.h"
#include "text/CodePage.h"

#include <filesystem>
#include <span>
#include <stop_token>
#include <string>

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
