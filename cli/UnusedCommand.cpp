// kelvarn-cli unused: the textures no model uses.
#include "CommandOptions.h"
#include "Commands.h"
#include "JobChecks.h"
#include "UnusedTextures.h"
#include "present/Wording.h"

#include <fmt/format.h>

#include <memory>

namespace {

// Filled while the command line is parsed and read by runUnused afterwards; bump maps and
// descriptors are skipped unless asked for.
struct UnusedArguments {
    std::string models;
    std::string textures;
    BumpMaps bump = BumpMaps::Skip;
    DescriptorFiles descriptors = DescriptorFiles::Skip;
    JobOptions options;
};

// The unused files with their sizes, one a line, then the counts.
void printUnused(std::ostream &out, const clltr &job, const JobReport &report)
{
    for (const SizedFile &file : report.part<UnusedPart>().unused)
        out << fmt::format("{} {}\n", pathText(file.relative), file.size);
    printSummary(out, job, report);
}

int runUnused(const UnusedArguments &arguments)
{
    // It writes nothing: no work folder.
    clltr job = newCommandJob(kUnusedJob, WorkFolder(), arguments.options);
    job.Bump = arguments.bump;
    job.Descriptors = arguments.descriptors;
    // Each check ends the command with its own status before the job starts, the models folder's
    // before the textures folder's.
    if (const ExitStatus refused = takeModelsFolder(job, arguments.models))
        return refused;
    job.SourceTexturesDir = texturesFolder(arguments.textures);
    // The check takes the job itself, so the textures folder has to be set in it first.
    if (const ExitStatus refused = startStatus(texturesFolderError(job)))
        return refused;
    return runJob(job, arguments.options.form, printUnused);
}

} // namespace

Command addUnusedCommand(CLI::App &app)
{
    // Shared because the options write into these fields after this function has returned, and the
    // action reads them later still. The action's copy of the pointer keeps them alive, so the
    // returned Command must be kept until parsing is over.
    auto arguments = std::make_shared<UnusedArguments>();
    CLI::App *unused = app.add_subcommand(
        kUnusedJob.name, "Lists the .dds and .seq files below TEXTURES_DIR that no model below MODELS_DIR reaches");
    unused->footer("Textures used by other things than models (levels, interface files) are not seen.");
    addModelsFolder(*unused, arguments->models);
    addTexturesFolder(*unused, arguments->textures);
    addBumpMaps(*unused, arguments->bump);
    addDescriptors(*unused, arguments->descriptors);
    addJobOptions(*unused, arguments->options);
    return {unused, [arguments] { return runUnused(*arguments); }};
}
