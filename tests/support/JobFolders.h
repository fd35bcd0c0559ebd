#pragma once

#include "text/CodePage.h"
#include "CopyTextures.h"
#include "clltr.h"
#include "support/ModelBytes.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The folders one job works on, inside a fresh temporary folder: models/,
// source/ (the textures folder copied from) and work/ (the lists, the
// report and textures/).
struct JobFolders {
    TempFolder root;
    std::filesystem::path models = root / "models";
    std::filesystem::path source = root / "source";
    std::filesystem::path work = root / "work";
    std::filesystem::path target = work / "textures";

    JobFolders()
    {
        std::filesystem::create_directories(models);
        std::filesystem::create_directories(source);
        std::filesystem::create_directories(work);
    }

    // Lays a game out: the list of original textures, the textures by their
    // paths below source/, and the models by their paths with the names each gives.
    void lay(const std::string &origList, const std::map<std::string, std::string> &textures,
        const std::vector<std::pair<std::string, std::vector<std::string>>> &namingModels) const
    {
        writeFile(work / "OrigTextur.txt", origList);
        for (const auto &[path, bytes] : textures)
            writeFile(source / path, bytes);
        for (const auto &[path, names] : namingModels)
            writeFile(models / path, modelNaming(names));
    }

    clltr job(const JobKind &kind = kCopyJob, const std::string &codePage = CodePage::defaultName()) const
    {
        clltr record = newJobRecord(kind, WorkFolder(work));
        record.ModelsDir = models;
        record.SourceTexturesDir = source;
        record.CodePage = codePage;
        return record;
    }
};
