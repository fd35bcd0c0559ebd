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

// Where a window's work folder lies by its platform's convention: in the
// program's own folder when the user can write there (Windows' portable copy),
// or always in the user's documents folder (Linux, where the program's folder
// is the system's, whoever runs it, root too).
enum class WorkFolderHome { ProgramFolder, Documents };

// The folders a window's work folder is chosen from.
struct WorkFolderPlaces {
    // Each empty unless given, so that a place the home never looks at can be left out.
    std::filesystem::path given{}; // named by the user (--workdir)
    std::filesystem::path program{}; // where the program lies
    std::filesystem::path documents{}; // the user's documents folder; empty when unknown
};

// The folder a window's jobs work in: the given one; otherwise by home, the
// program's folder or "Kelvarn" in the documents folder, made when needed.
// When neither can be written, home's own place all the same, so that the jobs
// name it in what they could not write; empty only when that is unknown.
std::filesystem::path chooseWorkFolder(WorkFolderHome home, const WorkFolderPlaces &places);
