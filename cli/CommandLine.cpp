#include "CommandLine.h"

#include "text/CodePage.h"
#include "JobChecks.h"
#include "JobGuard.h"
#include "report/JsonReport.h"
#include "KelvarnVersion.h"
#include "report/Wording.h"
#include "Summaries.h"
#include "TerminalJobForm.h"
#include "clltr.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fmt/format.h>
#include <unistd.h>

namespace {

enum class Command { List, Copy, Unused };

struct Options {
    std::vector<std::string> positional; // the command and its folders
    std::string workDir = ".";
    std::string codePage = CodePage::defaultName();
    bool bump = false;
    bool dryRun = false;
    bool json = false;
    std::string origList; // another list of original textures than the work folder's
};

const char kUsage[] = "Lists the textures that model files (*.ogf) use, copies them, or finds the unused ones.\n"
                      "  kelvarn-cli list MODELS_DIR [--workdir DIR] [--codepage NAME] [--json]\n"
                      "  kelvarn-cli copy MODELS_DIR TEXTURES_DIR [--bump] [--dry-run] [--orig FILE] [--workdir DIR] "
                      "[--codepage NAME]\n"
                      "                   [--json]\n"
                      "  kelvarn-cli unused MODELS_DIR TEXTURES_DIR [--bump] [--codepage NAME] [--json]\n"
                      "unused lists the .dds and .seq files below TEXTURES_DIR that no model below MODELS_DIR\n"
                      "reaches; textures used by other things than models (levels, interface files) are not seen.";

void printError(const std::string &message)
{
    fmt::print(stderr, "kelvarn-cli: {}\n", message);
}

int wrongUsage(const CLI::App &app, const std::string &message)
{
    printError(message);
    fmt::print(stderr, "{}", app.help());
    return WrongUsage;
}

// The exit status for a job that cannot start; Done when it can.
int startError(const JobError &error)
{
    if (!error)
        return Done;
    // The command line has a way out the windows have not.
    const char *hint = error.is<jobfault::MissingOrigList>() ? ", or give one with --orig FILE" : "";
    printError(Wording().error(error) + hint);
    return error.is<jobfault::UnknownCodePage>() ? WrongUsage : Failed;
}

int finish(const JobReport &report, const Options &options, const clltr &job)
{
    const Wording wording;
    for (const Problem &problem : report.problems)
        printError(wording.problem(problem));
    if (report.error) {
        printError(wording.error(report.error));
        return Failed;
    }
    if (report.modelCount == 0)
        printError(fmt::format("warning: no model files (*.ogf) were found below {}", pathText(job.ModelsDir)));
    if (options.json)
        fmt::print("{}", jsonText(jsonReport(job, report, kKelvarnVersion)));
    else
        printSummary(job, report);
    return report.complete() ? Done : DoneWithProblems;
}

// The record of the job, checked; nullopt (with the exit status) when it cannot start.
std::optional<clltr> jobRecord(const Options &options, Command command, int &status)
{
    const std::filesystem::path workDir = pathFromArgument(options.workDir);
    std::error_code error;
    if (command != Command::Unused && (options.workDir.empty() || !std::filesystem::is_directory(workDir, error))) {
        printError(fmt::format("Work folder {} is not a folder", options.workDir.empty() ? "\"\"" : options.workDir));
        status = Failed;
        return std::nullopt;
    }
    const JobKind kind = command == Command::List ? JobKind::List
        : command == Command::Unused              ? JobKind::Unused
        : options.dryRun                          ? JobKind::DryRun
                                                  : JobKind::Copy;
    clltr job = newJobRecord(kind, WorkFolder(absolutePath(workDir)));
    job.CodePage = options.codePage;
    job.Bump = options.bump ? BumpMaps::Include : BumpMaps::Skip;
    job.Details = options.json ? Detail::PerName : Detail::Summary;
    if (!options.origList.empty())
        job.OrigListFileName = absolutePath(pathFromArgument(options.origList));
    job.ModelsDir = pathFromArgument(options.positional[1]);
    if ((status = startError(modelsFolderError(job))))
        return std::nullopt;
    job.ModelsDir = absolutePath(job.ModelsDir);
    if (command == Command::List)
        return job;
    const std::string &source = options.positional[2];
    job.SourceTexturesDir = source.empty() ? std::filesystem::path() : absolutePath(pathFromArgument(source));
    if ((status = startError(command == Command::Copy ? copyJobError(job) : texturesFolderError(job))))
        return std::nullopt;
    return job;
}

int runJob(const Options &options, Command command)
{
    int status = Done;
    std::optional<clltr> job = jobRecord(options, command, status);
    if (!job)
        return status;
    const ProgressDrawing drawing = ::isatty(STDERR_FILENO) ? ProgressDrawing::OnStandardError : ProgressDrawing::Off;
    TerminalJobForm form(drawing);
    return finish(RunJob(form, *job), options, *job);
}

// Why the options do not fit the command; empty when they do.
std::string misuse(const Options &options, Command command, const CLI::App &app)
{
    const std::size_t expected = command == Command::List ? 2 : 3;
    const std::string &name = options.positional[0];
    if (options.positional.size() != expected)
        return fmt::format("{} takes {} folder(s)", name, expected - 1);
    if (command == Command::List && options.bump)
        return "--bump goes with copy or unused";
    if (command != Command::Copy && options.dryRun)
        return "--dry-run goes with copy";
    if (command != Command::Copy && app.count("--orig") > 0)
        return "--orig goes with copy";
    if (command == Command::Unused && app.count("--workdir") > 0)
        return "unused writes nothing and takes no --workdir";
    return {};
}

} // namespace

std::filesystem::path pathFromArgument(const std::string &argument)
{
#ifdef _WIN32
    return std::filesystem::path(std::u8string(argument.begin(), argument.end()));
#else
    return std::filesystem::path(argument);
#endif
}

std::filesystem::path absolutePath(const std::filesystem::path &path)
{
    return std::filesystem::absolute(path).lexically_normal();
}

int runCommandLine(const std::vector<std::string> &arguments)
{
    CLI::App app(kUsage, "kelvarn-cli");
    Options options;
    app.add_option("command", options.positional, "list, copy or unused, then the folders");
    app.add_option("--workdir", options.workDir,
        "Folder of Spisok_Textur.txt, OrigTextur.txt, No_Textur.txt and textures/ (default: current folder)");
    app.add_option("--codepage", options.codePage,
        fmt::format("8-bit code page of texture names and text files (default: {})", CodePage::defaultName()));
    app.add_option("--orig", options.origList,
        "List of original textures to use instead of the work folder's OrigTextur.txt (copy)");
    app.add_flag("--bump", options.bump, "Also take the bump-map variants (copy, unused)");
    app.add_flag("--dry-run", options.dryRun, "Tell what copy would copy, and write nothing (copy)");
    app.add_flag("--json", options.json, "Write one JSON document to standard output instead of the summary");
    app.set_version_flag("--version", fmt::format("kelvarn-cli {}", kKelvarnVersion));
    app.allow_windows_style_options(false);
    try {
        std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp &) {
        fmt::print("{}", app.help());
        return Done;
    } catch (const CLI::CallForVersion &) {
        fmt::print("kelvarn-cli {}\n", kKelvarnVersion);
        return Done;
    } catch (const CLI::ParseError &error) {
        return wrongUsage(app, error.what());
    }
    const std::string name = options.positional.empty() ? std::string() : options.positional[0];
    if (name != "list" && name != "copy" && name != "unused")
        return wrongUsage(app,
            name.empty() ? "Give a command: list, copy or unused"
                         : fmt::format("Unknown command \"{}\"; use list, copy or unused", name));
    const Command command = name == "list" ? Command::List : name == "copy" ? Command::Copy : Command::Unused;
    if (const std::string problem = misuse(options, command, app); !problem.empty())
        return wrongUsage(app, problem);
    return runJob(options, command);
}
