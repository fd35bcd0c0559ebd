#pragma once

#include <CLI/CLI.hpp>

#include <memory>
#include <string>

// The help's layout: each command's usage line names its folders and every
// option; the program's own help gives one such line per command.
std::shared_ptr<CLI::FormatterBase> usageFormatter();

// The help of command: the program's, or one of its commands'.
std::string helpText(const CLI::App &command);

// After a usage error in command: where to read how it is used.
std::string usageHint(const CLI::App &command);
