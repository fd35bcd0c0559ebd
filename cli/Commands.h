#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <vector>

// One subcommand of kelvarn-cli: its arguments, and what it does once they are parsed.
struct Command {
    CLI::App *arguments; // owned by the command line it was added to
    std::function<int()> run; // returns the exit status
};

// Adds a subcommand, with its options and folders, to the command line app.
using AddCommand = Command (*)(CLI::App &app);

// The subcommands, in the order the help lists them: made at build time
// from the list in CMakeLists.txt.
extern const std::vector<AddCommand> kCommands;
