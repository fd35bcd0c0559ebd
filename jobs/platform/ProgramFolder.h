#pragma once

#include <filesystem>

// The folder the running program's executable lies in.
std::filesystem::path programFolder();
