#include "CommandLine.h"

#include "CodePage.h"
#include "CopyTextures.h"
#include "JobChecks.h"
#include "ListTextures.h"
#include "Messages.h"
#include "TerminalJobForm.h"
#include "clltr.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fmt/format.h>
#include <unistd.h>

namespace {

struct Options {
    std::vector<std::string> positional; // the command and its folders
    std::string workDir = ".";
    std::string codePage = CodePage::defaultName();
    bool bump = false;
};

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

void printListSummary(const JobResult &result)
{
    fmt::print("{} models read, {} texture names, written to {}\n", result.modelCount, result.textureNameCount,
               pathText(result.outputFile));
}

void printCopySummary(const JobResult &result)
{
    fmt::print("{} models read, {} texture names; {} files copied, {} files already present, {} texture names missing, "
               "{} files failed\n",
               result.modelCount, result.textureNameCount, result.copiedFiles, result.presentFiles, result.missingNames,
               result.failedFiles);
}

int finish(const JobResult &result, void (*printSummary)(const JobResult &))
{
    for (const FileProblem &problem : result.problems)
        printError(describe(problem));
    if (result.error) {
        printError(describe(result.error));
        return Failed;
    }
    printSummary(result);
    return result.complete() ? Done : DoneWithProblems;
}

// The exit status for a job that cannot start; Done when it can.
int startError(const JobError &error)
{
    if (!error)
        return Done;
    printError(describe(error));
    return error.kind == JobError::Kind::UnknownCodePage ? WrongUsage : Failed;
}

int runJob(const Options &options, const std::string &command)
{
    const std::filesystem::path workDir = pathFromArgument(options.workDir);
    std::error_code error;
    if (options.workDir.empty() || !std::filesystem::is_directory(workDir, error)) {
        printError(fmt::format("Work folder {} is not a folder", options.workDir.empty() ? "\"\"" : options.workDir));
        return Failed;
    }
    clltr job = newJobRecord(std::filesystem::absolute(workDir), options.codePage);
    job.ModelsDir = pathFromArgument(options.positional[1]);
    if (const int status = startError(modelsFolderError(job)))
        return status;
    job.ModelsDir = std::filesystem::absolute(job.ModelsDir);
    const ProgressDrawing drawing = ::isatty(STDERR_FILENO) ? ProgressDrawing::OnStandardError : ProgressDrawing::Off;
    TerminalJobForm form(drawing, options.bump ? BumpMaps::Include : BumpMaps::Skip);
    if (command == "list")
        return finish(ListTextures(form, job), printListSummary);
    const std::string &source = options.positional[2];
    job.SourceTexturesDir = source.empty() ? std::filesystem::path() : std::filesystem::absolute(pathFromArgument(source));
    if (const int status = startError(copyJobError(job)))
        return status;
    return finish(CopyTextures(form, job), printCopySummary);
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

int runCommandLine(const std::vector<std::string> &arguments)
{
    CLI::App app("Lists the textures that model files (*.ogf) use, or copies them.\n"
                 "  kelvarn-cli list MODELS_DIR [--workdir DIR] [--codepage NAME]\n"
                 "  kelvarn-cli copy MODELS_DIR TEXTURES_DIR [--bump] [--workdir DIR] [--codepage NAME]",
                 "kelvarn-cli");
    Options options;
    app.add_option("command", options.positional, "list or copy, then MODELS_DIR (and TEXTURES_DIR for copy)");
    app.add_option("--workdir", options.workDir,
                   "Folder of Spisok_Textur.txt, OrigTextur.txt, No_Textur.txt and textures/ (default: current folder)");
    app.add_option("--codepage", options.codePage,
                   fmt::format("8-bit code page of texture names and text files (default: {})", CodePage::defaultName()));
    app.add_flag("--bump", options.bump, "Also copy the bump-map variants (copy)");
    app.allow_windows_style_options(false);
    try {
        std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp &) {
        fmt::print("{}", app.help());
        return Done;
    } catch (const CLI::ParseError &error) {
        return wrongUsage(app, error.what());
    }
    const std::string command = options.positional.empty() ? std::string() : options.positional[0];
    const std::size_t expected = command == "list" ? 2 : command == "copy" ? 3 : 0;
    if (expected == 0)
        return wrongUsage(app, command.empty() ? "Give a command: list or copy"
                                               : fmt::format("Unknown command \"{}\"; use list or copy", command));
    if (options.positional.size() != expected)
        return wrongUsage(app, fmt::format("{} takes {} folder(s)", command, expected - 1));
    if (command == "list" && options.bump)
        return wrongUsage(app, "--bump goes with copy");
    return runJob(options, command);
}
