// kelvarn-cli list: the texture names of the models, into Spisok_Textur.txt.
#include "CommandOptions.h"
#include "Commands.h"
#include "ListTextures.h"

#include <memory>

namespace {

struct ListArguments {
    std::string models;
    std::string workDir;
    JobOptions options;
};

// The work folder is checked first because the job record is made from it. Each refusal has
// printed its reason by then, so only the status is passed on.
int runList(const ListArguments &arguments)
{
    std::optional<clltr> job = jobInWorkFolder(kListJob, arguments.workDir, arguments.options);
    if (!job)
        return Failed;
    // Done is 0, so only a refusal enters the branch.
    if (const ExitStatus refused = takeModelsFolder(*job, arguments.models))
        return refused;
    return runJob(*job, arguments.options.form);
}

} // namespace

Command addListCommand(CLI::App &app)
{
    // CLI11 writes into these fields during the parse, and the lambda returned below keeps them
    // alive until the command has run.
    auto arguments = std::make_shared<ListArguments>();
    CLI::App *list = app.add_subcommand(kListJob.name,
        "Lists the texture names of the models below MODELS_DIR in Spisok_Textur.txt of the work folder");
    addModelsFolder(*list, arguments->models);
    addWorkFolder(*list, arguments->workDir);
    addJobOptions(*list, arguments->options);
    return {list, [arguments] { return runList(*arguments); }};
}
