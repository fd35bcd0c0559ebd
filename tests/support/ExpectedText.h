#pragma once

// The bytes the jobs write, built the way the README shows them: a model's
// block of the list, and the heading of the missing-textures report.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// A relative path written "a/b" as the jobs write it: with the platform's separator.
inline std::string nativePath(std::string path)
{
    std::replace(path.begin(), path.end(), '/', char(std::filesystem::path::preferred_separator));
    return path;
}

inline std::string listBlock(const std::string &modelPath, const std::vector<std::string> &names)
{
    std::string text = "#####################\r\n" + nativePath(modelPath) + "\r\nTextures-------------\r\n";
    for (std::size_t n = 0; n < names.size(); ++n)
        text += std::to_string(n + 1) + ": " + names[n] + "\r\n";
    return text + "---------------------\r\n#####################\r\n\r\n\r\n\r\n";
}

// "Не найдены текстуры--" in windows-1251, then the rule.
inline const std::string kMissingReportHeading
    = "\xcd\xe5 \xed\xe0\xe9\xe4\xe5\xed\xfb \xf2\xe5\xea\xf1\xf2\xf3\xf0\xfb--\r\n---------------------\r\n";

// A model's part of the report: its number among models with missing names, then each name.
inline std::string missingBlock(int modelNumber, const std::string &modelPath, const std::vector<std::string> &names)
{
    std::string text = "\r\n" + std::to_string(modelNumber) + ": " + nativePath(modelPath) + "\r\n";
    for (std::size_t n = 0; n < names.size(); ++n)
        text += "\t" + std::to_string(n + 1) + ": " + names[n] + "\r\n";
    return text;
}
