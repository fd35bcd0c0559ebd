/*
 * Lays out the help through CLI11's formatter, of which only the usage part is replaced. helpText
 * asks the command's own formatter for the whole help, and that calls back into make_usage with
 * the full command name. The usage lines are built from the options registered on each command, so
 * a new option shows up without a change here.
 */
#include "HelpText.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

// "kelvarn-cli" or "kelvarn-cli copy".
std::string commandName(const CLI::App &command)
{
    const CLI::App *parent = command.get_parent();
    return parent ? fmt::format("{} {}", parent->get_name(), command.get_name()) : command.get_name();
}

std::string argumentUsage(const CLI::Option &option)
{
    // Brackets mark what may be left out: a required folder gives MODELS_DIR, an optional argument
    // [COMMAND].
    if (option.get_positional())
        return option.get_required() ? option.get_name() : fmt::format("[{}]", option.get_name());
    // A flag takes no value and has type size 0, so it stands alone as [--json], while an option
    // with a value gives [--workdir DIR].
    if (option.get_type_size() == 0 || option.get_type_name().empty())
        return fmt::format("[{}]", option.get_name());
    return fmt::format("[{} {}]", option.get_name(), option.get_type_name());
}

// The command's name, its folders, then its options but the help.
std::string usageLine(const CLI::App &command, const std::string &name)
{
    std::vector<std::string> parts{name};
    for (const CLI::Option *option :
        command.get_options([](const CLI::Option *option) { return option->get_positional(); }))
        parts.push_back(argumentUsage(*option));
    for (const CLI::Option *option : command.get_options([&command](const CLI::Option *option) {
             // The help option is told by its pointer, so it is left out whatever its name.
             return option->nonpositional() && option != command.get_help_ptr();
         }))
        parts.push_back(argumentUsage(*option));
    return fmt::format("{}", fmt::join(parts, " "));
}

class UsageFormatter : public CLI::Formatter {
public:
    // One usage line per command, each a form of its own, as the manual page's synopsis has them.
    std::string make_usage(const CLI::App *app, std::string name) const override
    {
        const std::vector<const CLI::App *> commands = app->get_subcommands({});
        // No subcommands means app is itself a command such as copy, so name, already in full, is
        // used.
        if (commands.empty())
            return fmt::format("Usage: {}\n", usageLine(*app, name));
        std::vector<std::string> lines;
        for (const CLI::App *command : commands)
            lines.push_back(usageLine(*command, commandName(*command)));
        return fmt::format("Usage: {}\n", fmt::join(lines, "\n  or:  "));
    }
};

} // namespace

std::shared_ptr<CLI::FormatterBase> usageFormatter()
{
    return std::make_shared<UsageFormatter>();
}

std::string helpText(const CLI::App &command)
{
    return command.get_formatter()->make_help(&command, commandName(command), CLI::AppFormatMode::Normal);
}

std::string usageHint(const CLI::App &command)
{
    // Only the program itself has no parent.
    if (!command.get_parent())
        return fmt::format("Run \"{} --help\" for the commands.", command.get_name());
    return fmt::format("Run \"{} --help\" for {}'s options.", commandName(command), command.get_name());
}
