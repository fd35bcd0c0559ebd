#pragma once

#include "CodePage.h"
#include "JobResult.h"
#include "clltr.h"

#include <filesystem>
#include <functional>
#include <optional>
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
[[nodiscard]] bool findModelFiles(const std::filesystem::path &dir, const CodePage &codePage, std::stop_token stop,
    const std::function<void(std::filesystem::path relative)> &found, const std::function<void(FileProblem)> &problem);

// Appends the full path of every model file below dir to job.Models; tells
// the folders that could not be listed.
[[nodiscard]] std::vector<FileProblem> FindModelFiles(const std::filesystem::path &dir, clltr &job);

// One model as the jobs are handed it.
struct Model {
    std::filesystem::path path; // full path
    std::filesystem::path relative; // below the models folder
    std::vector<std::u16string> names; // texture names, decoded, in file order
    std::optional<FileProblem> problem; // why it could not be read in full; no names then
};

// Reads model files in bounded pieces into one reused buffer.
class ModelReader {
public:
    explicit ModelReader(const CodePage &codePage);

    // The texture names of the file at path; a file that cannot be read in
    // full gives no names and a problem naming it and why (so does a stop
    // asked for while it is read: a big model is left at once).
    Model read(std::filesystem::path path, std::filesystem::path relative, std::stop_token stop = {});

private:
    const CodePage &m_codePage;
    std::string m_buffer;
};

// Sets job.Textures to the model's names, as read: numbered "1: name" from 1
// when job.Numbered asks, bare otherwise.
void ReadModelTextures(clltr &job, const Model &model);
