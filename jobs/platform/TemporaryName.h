#pragma once

#include <filesystem>

// A fresh name for a temporary file beside target: ".kelvarn-….part".
std::filesystem::path temporaryBeside(const std::filesystem::path &target);

// True for a name temporaryBeside makes.
bool isTemporaryName(const std::filesystem::path &name);
