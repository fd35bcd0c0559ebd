#pragma once

#include <filesystem>
#include <string>
#include <vector>

// How kelvarn-cli ends.
enum ExitStatus { Done = 0, Failed = 1, WrongUsage = 2, DoneWithProblems = 3 };

// Runs kelvarn-cli on its arguments (without the program's name), each in
// UTF-8 on Windows and in the system's own bytes elsewhere.
int runCommandLine(const std::vector<std::string> &arguments);

// A folder argument as a path, its bytes untouched where the system's paths are bytes.
std::filesystem::path pathFromArgument(const std::string &argument);

// The path from the root, without "." and ".." parts.
std::filesystem::path absolutePath(const std::filesystem::path &path);
