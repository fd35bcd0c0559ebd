// kelvarn-cli help [COMMAND]: what COMMAND --help prints, or the program's help.
#include "CommandLine.h"
#include "Commands.h"
#include "HelpText.h"
#include "StandardOutput.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <memory>

Command addHelpCommand(CLI::App &app)
{
    CLI::App *help = app.add_subcommand("help", "Prints the help of COMMAND, or this help");
    std::vector<std::string> names;
    // Takes in help itself and the commands added to app so far; one added later would be missing
    // here and refused by the check below.
    for (const CLI::App *command : app.get_subcommands({}))
        names.push_back(command->get_name());
    auto name = std::make_shared<std::string>();
    help->add_option("COMMAND", *name, fmt::format("The command to tell about: {}", fmt::join(names, ", ")))
        ->type_name("")
        ->check(CLI::IsMember(names).description(""));
    // The parse fills name after this function has returned, so the callback shares its ownership.
    return {help, [&app, name] { return printAll(helpText(name->empty() ? app : *app.get_subcommand(*name))); }};
}
