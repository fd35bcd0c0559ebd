// kelvarn-cli originals: the list of original textures the copy reads, made
// from the game's textures folder.
#include "CommandOptions.h"
#include "Commands.h"
#include "OriginalTextures.h"
#include "text/CodePage.h"
#include "text/TextFileWriter.h"

#include <memory>

namespace {

// --output names this for standard output.
constexpr char kStandardOutput[] = "-";

struct OriginalsArguments {
    std::string textures;
    std::string output; // another file than the work folder's OrigTextur.txt, or kStandardOutput
    ExistingList existing = ExistingList::Keep;
    std::string workDir;
    JobOptions options;
};

// The list itself, as it would be written to its file.
void printList(std::ostream &out, const clltr &job, const JobReport &report)
{
    const CodePage codePage = *CodePage::named(job.CodePage); // checked before the job ran
    for (const std::u16string &name : report.part<OriginalsPart>().names)
        out << textFileLine(name, codePage);
}

// The record of the job the arguments ask for; nullopt, the reason printed, when the work folder is none.
std::optional<clltr> originalsJob(const OriginalsArguments &arguments)
{
    if (arguments.output == kStandardOutput)
        return newCommandJob(kOriginalsPrintedJob, WorkFolder(), arguments.options); // it writes no file
    std::optional<clltr> job = jobInWorkFolder(kOriginalsJob, arguments.workDir, arguments.options);
    if (job && !arguments.output.empty())
        job->OrigListFileName = absolutePath(pathFromArgument(arguments.output));
    return job;
}

int runOriginals(const OriginalsArguments &arguments)
{
    std::optional<clltr> job = originalsJob(arguments);
    if (!job)
        return Failed;
    job->Existing = arguments.existing;
    job->SourceTexturesDir = texturesFolder(arguments.textures);
    const JobError refusal = originalsJobError(*job);
    const char *wayOut = refusal.is<jobfault::OrigListExists>() ? "; --replace replaces it" : "";
    if (const ExitStatus refused = startStatus(refusal, wayOut))
        return refused;
    return runJob(*job, ReportForm::Summary, job->Kind == &kOriginalsPrintedJob ? printList : printSummary);
}

} // namespace

Command addOriginalsCommand(CLI::App &app)
{
    auto arguments = std::make_shared<OriginalsArguments>();
    CLI::App *originals = app.add_subcommand(kOriginalsJob.name,
        "Writes the list of original textures the copy reads, OrigTextur.txt of the work folder, from the game's "
        "textures folder TEXTURES_DIR");
    originals->add_option("TEXTURES_DIR", arguments->textures, "The game's textures folder (.dds, .seq)")
        ->required()
        ->type_name("");
    originals->add_flag_callback(
        "--replace", [&existing = arguments->existing] { existing = ExistingList::Replace; },
        "Replace a list that is there already (kept otherwise)");
    originals->add_option("--output", arguments->output, "Write the list to FILE instead, or with - to standard output")
        ->type_name("FILE")
        ->check(CLI::Validator(
            [](const std::string &file) { return file.empty() ? "an empty file name" : ""; }, "", "not empty"));
    addWorkFolder(*originals, arguments->workDir);
    addCodePage(*originals, arguments->options.codePage);
    return {originals, [arguments] { return runOriginals(*arguments); }};
}
