#pragma once

#include "text/CodePage.h"
#include "report/JobReport.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

// Hands every model file (*.ogf, any letter case) below dir to found, as its
// path below dir. A folder's own model files come first, then its subfolders
// depth-first; entries are taken in the order NTFS lists them, so the result
// is the same on every machine. Hidden entries, special files and folders
// already visited (through links) are passed over; folders that cannot be
// listed go to problem. Names that are not UTF-8 sort as the code page reads
// them. Returns false when stopped.
[[nodiscard]] bool FindModelFiles(const std::filesystem::path &dir, const CodePage &codePage, std::stop_token stop,
    const std::function<void(std::filesystem::path relative)> &found, const std::function<void(Problem)> &problem);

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
