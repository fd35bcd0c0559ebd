// kelvarn-cli copy: the textures the models use, into textures/ of the work
// folder, or (--dry-run) what that would copy.
#include "CommandOptions.h"
#include "Commands.h"
#include "CopyTextures.h"
#include "JobChecks.h"
#include "platform/Unicode.h"
#include "present/Wording.h"

#include "report/CopyPart.h"
#include <fmt/format.h>

#include <memory>

namespace {

struct CopyArguments {
    std::string models;
    std::string textures;
    BumpMaps bump = BumpMaps::Skip;
    DescriptorFiles descriptors = DescriptorFiles::Skip;
    DifferingTargets differing = DifferingTargets::Keep;
    const JobKind *kind = &kCopyJob; // kDryRunJob with --dry-run
    std::string origList; // another list of original textures than the work folder's
    std::string workDir;
    JobOptions options;
};

// What the dry run would do, one file or missing name a line, then the counts.
// Each line goes out in one piece: a console draws each piece on its own
// (Wine's turns a piece's trailing space into a move of the cursor).
void printPlan(std::ostream &out, const clltr &job, const JobReport &report)
{
    for (const PlannedFile &file : copyPart(report).plan) {
        if (file.state == PlannedFile::State::ToCopy)
            out << fmt::format("copy {} {}\n", pathText(file.file.relative), file.file.size);
        else if (file.state == PlannedFile::State::ToUpdate)
            out << fmt::format("update {} {}\n", pathText(file.file.relative), file.file.size);
        else if (file.state == PlannedFile::State::Present)
            out << fmt::format("present {}\n", pathText(file.file.relative));
        else if (file.state == PlannedFile::State::DiffersFromSource)
            out << fmt::format("differs {}\n", pathText(file.file.relative));
    }
    for (const std::u16string_view name : copyPart(report).missing)
        out << fmt::format("missing {}\n", toUtf8(name));
    printSummary(out, job, report);
}

// The summary, and where the missing names went.
void printCopyWritten(std::ostream &out, const clltr &job, const JobReport &report)
{
    const std::string missing = copyPart(report).missingNames > 0
        ? fmt::format(", missing names to {}", pathText(job.Work.missingReport()))
        : "";
    out << fmt::format("{}{}\n", summaryLine(job, report), missing);
}

int runCopy(const CopyArguments &arguments)
{
    std::optional<clltr> job = jobInWorkFolder(*arguments.kind, arguments.workDir, arguments.options);
    if (!job)
        return Failed;
    job->Bump = arguments.bump;
    job->Descriptors = arguments.descriptors;
    job->Differing = arguments.differing;
    if (!arguments.origList.empty())
        job->OrigListFileName = absolutePath(pathFromArgument(arguments.origList));
    if (const ExitStatus refused = takeModelsFolder(*job, arguments.models))
        return refused;
    job->SourceTexturesDir = texturesFolder(arguments.textures);
    const JobError refusal = copyJobError(*job);
    // A list the user named is named back as given, with no hint to name one.
    if (!arguments.origList.empty() && refusal.is<jobfault::MissingOrigList>()) {
        printError(Wording().notFound(pathFromArgument(arguments.origList)));
        return Failed;
    }
    const char *wayOut = refusal.is<jobfault::MissingOrigList>() ? ", or give one with --orig FILE" : "";
    if (const ExitStatus refused = startStatus(refusal, wayOut))
        return refused;
    return runJob(*job, arguments.options.form, job->Kind == &kDryRunJob ? printPlan : printCopyWritten);
}

} // namespace

Command addCopyCommand(CLI::App &app)
{
    auto arguments = std::make_shared<CopyArguments>();
    CLI::App *copy = app.add_subcommand(kCopyJob.name,
        "Copies the textures the models below MODELS_DIR use from TEXTURES_DIR into textures/ of the work folder");
    addModelsFolder(*copy, arguments->models);
    addTexturesFolder(*copy, arguments->textures);
    addBumpMaps(*copy, arguments->bump);
    addDescriptors(*copy, arguments->descriptors);
    copy->add_flag_callback(
        "--dry-run", [&kind = arguments->kind] { kind = &kDryRunJob; }, "Tell what would be copied, and write nothing");
    copy->add_flag_callback(
        "--update", [&differing = arguments->differing] { differing = DifferingTargets::Replace; },
        "Replace a file in textures/ whose size or modification time differs from its source's");
    copy->add_option("--orig", arguments->origList,
            "List of original textures to use instead of the work folder's OrigTextur.txt")
        ->type_name("FILE");
    addWorkFolder(*copy, arguments->workDir);
    addJobOptions(*copy, arguments->options);
    return {copy, [arguments] { return runCopy(*arguments); }};
}
