#pragma once

#include <CLI/CLI.hpp>

#include <functional>

// One subcommand of kelvarn-cli: its arguments, and what it does once they are parsed.
struct Command {
    CLI::App *arguments; // owned by the command line it was added to
    std::function<int()> run; // returns the exit status
};

// Adds a subcommand, with its options and folders, to the command line app.
using AddCommand = Command (*)(CLI::App &app);

Command addListCommand(CLI::App &app);
Command addCopyCommand(CLI::App &app);
Command addUnusedCommand(CLI::App &app);
Command addHelpCommand(CLI::App &app);

// The subcommands, in the order the help lists them; help comes last, as it
// names those before it.
inline constexpr AddCommand kCommands[] = {addListCommand, addCopyCommand, addUnusedCommand, addHelpCommand};
