#include "CommandLine.h"

#include "Commands.h"
#include "HelpText.h"
#include "LikelyMeant.h"
#include "StandardOutput.h"
#include "KelvarnVersion.h"
#include "present/Wording.h"

#include <algorithm>
#include <cstdio>
#include <fmt/format.h>

namespace {

const char kDescription[] = "Lists the textures that model files (*.ogf) use, copies them, or finds the unused ones.";

const char kFooter[]
    = "\"kelvarn-cli COMMAND --help\" or \"kelvarn-cli help COMMAND\" tells a command's folders and options.";

// The subcommand the arguments chose, or app itself while none is chosen.
const CLI::App &chosenCommand(const CLI::App &app)
{
    const std::vector<CLI::App *> chosen = app.get_subcommands();
    return chosen.empty() ? app : *chosen.front();
}

// What command takes by name: its commands, and its options as written in full.
std::vector<std::string> namesTaken(const CLI::App &command)
{
    std::vector<std::string> names;
    for (const CLI::App *subcommand : command.get_subcommands({}))
        names.push_back(subcommand->get_name());
    for (const CLI::Option *option : command.get_options())
        for (const std::string &name : option->get_lnames())
            names.push_back("--" + name);
    return names;
}

// "; did you mean copy?" after the first of the arguments that looks like a
// slip for a name command takes; empty when none does.
std::string suggestion(const CLI::App &command, const std::vector<std::string> &unexpected)
{
    const std::vector<std::string> names = namesTaken(command);
    for (const std::string &argument : unexpected)
        if (const std::optional<std::string> meant = likelyMeant(argument, names))
            return fmt::format("; did you mean {}?", *meant);
    return {};
}

// The arguments command was given but does not take, in CLI11's words, with
// the name one of them likely stands for; empty when there are none. (CLI11's
// own check names a command's in reverse order.)
std::string unexpectedArguments(const CLI::App &command)
{
    const std::vector<std::string> remaining = command.remaining(false);
    if (remaining.empty())
        return {};
    const std::vector<std::string> unexpected(remaining.rbegin(), remaining.rend());
    return CLI::ExtrasError(command.get_name(), unexpected).what() + suggestion(command, unexpected);
}

// Why the parse failed: an argument the command does not take is the likelier
// cause (a slip for an option, say, that leaves a folder missing); else
// CLI11's words, with the name an argument likely stands for while no
// command is chosen (CLI11 refuses an unknown one before it is kept).
std::string parseFailure(const CLI::App &command, const CLI::ParseError &error, const std::vector<std::string> &given)
{
    if (const std::string unexpected = unexpectedArguments(command); !unexpected.empty())
        return unexpected;
    return error.what() + (command.get_parent() ? std::string() : suggestion(command, given));
}

int wrongUsage(const CLI::App &command, const std::string &message)
{
    printError(message);
    printOnStandardError(usageHint(command) + "\n");
    return WrongUsage;
}

// Gives app its commands, its help's layout and --version; returns the commands.
std::vector<Command> addCommands(CLI::App &app)
{
    // Set before the commands are added: they take these over.
    app.formatter(usageFormatter());
    app.allow_windows_style_options(false);
    app.allow_extras(); // told after the parse, in the order given
    app.group("Commands"); // the heading of the commands in the help
    std::vector<Command> commands;
    for (const AddCommand add : kCommands)
        commands.push_back(add(app));
    app.require_subcommand(1);
    // An unknown command is refused as it is met, not taken for a missing one.
    app.positionals_at_end();
    app.set_version_flag("--version", fmt::format("kelvarn-cli {}", kKelvarnVersion));
    app.footer(kFooter);
    return commands;
}

} // namespace

void printOnStandardError(std::string_view text) noexcept
{
    try {
        fmt::print(stderr, "{}", text); // in UTF-16 to a Windows console, as the standard output
    } catch (const std::exception &) { // nowhere left to tell it: the exit status still tells how it went
    }
}

void printError(const std::string &message)
{
    printOnStandardError(fmt::format("kelvarn-cli: {}\n", message));
}

int runCommandLine(const std::vector<std::string> &arguments)
{
    CLI::App app(kDescription, "kelvarn-cli");
    const std::vector<Command> commands = addCommands(app);
    try {
        std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp &) {
        return printAll(helpText(chosenCommand(app)));
    } catch (const CLI::CallForVersion &) {
        return printAll(fmt::format("kelvarn-cli {}\n", kKelvarnVersion));
    } catch (const CLI::ParseError &error) {
        return wrongUsage(chosenCommand(app), parseFailure(chosenCommand(app), error, arguments));
    }
    const CLI::App &program = app;
    for (const CLI::App *command : {&program, &chosenCommand(app)})
        if (const std::string unexpected = unexpectedArguments(*command); !unexpected.empty())
            return wrongUsage(*command, unexpected);
    // The parse has required exactly one command.
    return std::ranges::find_if(commands, [](const Command &command) { return command.arguments->parsed(); })->run();
}

int failedUnexpectedly(const std::exception &exception) noexcept
{
    try {
        printError(Wording().error(jobfault::Unexpected{exception.what()}));
    } catch (const std::exception &) { // nowhere to write to (standard error closed, say): the status tells it
    }
    return Failed;
}
