#pragma once

#include <filesystem>

// The folder a job reads OrigTextur.txt from and writes its results to, with
// the names of its files. Only one job at a time writes there.
class WorkFolder {
public:
    WorkFolder() = default;
    explicit WorkFolder(std::filesystem::path path)
        : m_path(std::move(path))
    {
    }

    const std::filesystem::path &path() const { return m_path; }
    std::filesystem::path listFile() const { return m_path / "Spisok_Textur.txt"; }
    std::filesystem::path origList() const { return m_path / "OrigTextur.txt"; }
    std::filesystem::path missingReport() const { return m_path / "No_Textur.txt"; }
    std::filesystem::path textures() const { return m_path / "textures"; }

private:
    std::filesystem::path m_path;
};

// The folder a window's jobs work in: the program's own folder where the
// user can write there (a portable copy), otherwise "Kelvarn" in the user's
// documents folder, made when needed. Empty when neither can be had.
std::filesystem::path chooseWorkFolder(
    const std::filesystem::path &programFolder, const std::filesystem::path &documentsFolder);
