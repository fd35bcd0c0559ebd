#pragma once

#include "text/CodePage.h"
#include "CopyTextures.h"
#include "clltr.h"
#include "support/TempFolder.h"

#include <filesystem>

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

    clltr job(const JobKind &kind = kCopyJob, const std::string &codePage = CodePage::defaultName()) const
    {
        clltr record = newJobRecord(kind, WorkFolder(work));
        record.ModelsDir = models;
        record.SourceTexturesDir = source;
        record.CodePage = codePage;
        return record;
    }
};
