#pragma once

#include <filesystem>
#include <string>
#include <vector>

enum class NameNumbering { Bare, Numbered };

// Everything one run of the OK command works on. A fresh record is made for
// every run; folder choices are not remembered from one run to the next.
// Texts are UTF-16, as the names decode from the job's code page.
struct clltr {
    std::filesystem::path ModelsDir; // root of the model search
    std::filesystem::path SourceTexturesDir; // folder the textures are copied from
    std::filesystem::path TargetTexturesDir; // folder the textures are copied into
    std::filesystem::path CurrentModel; // the model being handed to the job
    std::u16string CurrentTexture; // the texture name being resolved
    std::filesystem::path ListFileName; // output of the list job
    std::filesystem::path OrigListFileName; // list of original textures read by the copy job
    std::filesystem::path MissingFileName; // missing-textures report of the copy job
    NameNumbering Numbered = NameNumbering::Bare;
    std::vector<std::filesystem::path> Models; // the model files found, in order
    std::vector<std::u16string> Textures; // the current model's names, as ReadModelTextures gives them
    std::vector<std::u16string> OrigTextures; // lines of the list of original textures
    std::vector<std::u16string> Missing; // lines of the missing-textures report

    std::string CodePage = "windows-1251"; // 8-bit code page of names and text files
};

// A record whose output files and textures folder live in workDir.
clltr newJobRecord(const std::filesystem::path &workDir, const std::string &codePage);
