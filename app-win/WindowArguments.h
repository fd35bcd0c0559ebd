#pragma once

#include "WindowLanguage.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What kelvarn.exe's command line asks the window to start with:
// [--lang ru|en] [FOLDER].
struct WindowArguments {
    std::optional<Language> language; // --lang; the system's when not given
    std::filesystem::path modelsFolder; // FOLDER: the chosen action starts with it at once; empty when not given
    // What is wrong with the arguments: one of the program's English texts,
    // its %1 the argument at fault (refused, UTF-8); none when nothing is.
    const char *refusal = nullptr;
    std::string refused;
};

// The window's arguments, those after the program's name.
WindowArguments readWindowArguments(const std::vector<std::wstring> &arguments);

// The arguments the program was started with, after its name, as Windows splits them.
std::vector<std::wstring> commandLineArguments();
