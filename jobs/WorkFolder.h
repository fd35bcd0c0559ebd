#pragma once

#include <filesystem>

// The folder a window's jobs read OrigTextur.txt from and write their
// results to: the program's own folder where the user can write there (a
// portable copy), otherwise "Kelvarn" in the user's documents folder, made
// when needed. Empty when neither can be had.
std::filesystem::path chooseWorkFolder(
    const std::filesystem::path &programFolder, const std::filesystem::path &documentsFolder);
