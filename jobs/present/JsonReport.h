#pragma once

#include "report/CopyPart.h"
#include "clltr.h"
#include "report/JobReport.h"
#include "text/CodePage.h"

#include <nlohmann/json.hpp>
#include <filesystem>
#include <string>
#include <vector>

// The pieces of the JSON report (see JsonReportWriter). Texts are UTF-8;
// one that does not give back the bytes it was read from carries those bytes
// too, in hex.

// A name: its text, and its bytes where it holds a byte the code page leaves
// undefined or a control character.
nlohmann::ordered_json nameJson(const std::u16string &name, const CodePage &codePage);

// Puts a path below a job's folder into entry under key, "/" separated, its
// names read as nameText reads them, with its bytes where those are not its
// text's UTF-8 (a name from a Windows archive) or it holds a control character.
void putRelativePath(nlohmann::ordered_json &entry, const std::string &key, const std::filesystem::path &relative,
    const CodePage &codePage);

// One distinct name: how it resolved, its file, a sequence's frames.
nlohmann::ordered_json textureJson(const TextureEntry &texture, const CodePage &codePage);

// A file below the textures folder with its size.
nlohmann::ordered_json sizedFileJson(const SizedFile &file, const CodePage &codePage);

// A problem: its kind, its file and the system's reason.
nlohmann::ordered_json problemJson(const Problem &problem, const CodePage &codePage);

// The folders the job was given.
nlohmann::ordered_json foldersJson(const clltr &job, const CodePage &codePage);
