#pragma once

#include "clltr.h"
#include "report/JobReport.h"

#include <nlohmann/json.hpp>
#include <filesystem>
#include <string>
#include <vector>

// A job's machine-readable report (format 1): the program's version, the
// folders, per model its names, per name how it resolved, the unused files,
// the problems and the counts. Texts are UTF-8; a name holding bytes the
// code page does not define as text carries its bytes too, in hex.
nlohmann::ordered_json jsonReport(const clltr &job, const JobReport &report, const std::string &version);

// The report as text, any bytes that are not UTF-8 replaced.
std::string jsonText(const nlohmann::ordered_json &report);

// The parts the jobs' own sections are made of.

// A name: its text, and its bytes where it holds a byte the code page leaves
// undefined or a control character.
nlohmann::ordered_json nameJson(const std::u16string &name, const CodePage &codePage);

// Puts a path below a job's folder into entry under key, "/" separated, its
// names read as nameText reads them, with its bytes where those are not its
// text's UTF-8 (a name from a Windows archive) or it holds a control character.
void putRelativePath(nlohmann::ordered_json &entry, const std::string &key, const std::filesystem::path &relative,
    const CodePage &codePage);

// The models with their names, in the order read.
nlohmann::ordered_json modelsJson(const std::vector<Model> &models, const CodePage &codePage);

// Files below the textures folder with their sizes.
nlohmann::ordered_json filesJson(const std::vector<SizedFile> &files, const CodePage &codePage);
