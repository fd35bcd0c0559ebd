#pragma once

#include "CommandJob.h"

#include <CLI/CLI.hpp>

#include <string>

// The arguments several commands take, each worded once.

// The folder the models are searched below, the command's first argument.
void addModelsFolder(CLI::App &command, std::string &folder);

// The folder the textures are looked for in, the command's second argument.
void addTexturesFolder(CLI::App &command, std::string &folder);

// --workdir DIR: the folder of the job's lists and textures/ (the current folder unless given).
void addWorkFolder(CLI::App &command, std::string &folder);

// --bump: the bump-map variants of every name too.
void addBumpMaps(CLI::App &command, BumpMaps &bump);

// --descriptors: each texture file's descriptor and the maps it names too.
void addDescriptors(CLI::App &command, DescriptorFiles &descriptors);

// --codepage NAME: the 8-bit code page of texture names and text files.
void addCodePage(CLI::App &command, std::string &codePage);

// --codepage NAME and --json, which the command of every job with a JSON report takes.
void addJobOptions(CLI::App &command, JobOptions &options);
