#include "CommandJob.h"

#include "JobChecks.h"
#include "KelvarnVersion.h"
#include "StandardOutput.h"
#include "StopSignals.h"
#include "JsonJobForm.h"
#include "platform/FileFacts.h"
#include "present/JobEnd.h"
#include "present/JsonReportWriter.h"
#include "present/Wording.h"

#include <cstdio>
#include <functional>
#include <fmt/format.h>
#include <unistd.h>

namespace {

// What a command prints on standard output of a job that ended well.
using Presenter = std::function<void(const JobReport &report)>;

// stoppedStatus: the status of a job stopped by a signal, when one came.
int finish(const JobReport &report, const clltr &job, const Presenter &present, StandardOutput &out,
    std::optional<int> stoppedStatus)
{
    for (const EndLine &line : endLines(job, report, Wording()))
        printError(line.is == EndLine::Is::Warning ? "warning: " + line.text : line.text);
    if (report.error)
        return Failed;
    // A signal is the stop's cause even when the output failed as well (a terminal gone with SIGHUP).
    if (report.ending == JobEnding::Stopped && (stoppedStatus || !out.failed()))
        return stoppedStatus.value_or(Failed);
    if (report.ending != JobEnding::Stopped)
        present(report);
    if (const std::optional<OutputFailure> failure = out.finish())
        return outputFailedStatus(*failure);
    return report.complete() ? Done : DoneWithProblems;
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

clltr newCommandJob(const JobKind &kind, const WorkFolder &work, const JobOptions &options)
{
    clltr job = newJobRecord(kind, work);
    job.CodePage = options.codePage;
    // The JSON report is written as the job goes: nothing of it is kept.
    job.Details = options.form == ReportForm::Json ? Detail::PerNameToForm : Detail::Summary;
    return job;
}

std::optional<clltr> jobInWorkFolder(const JobKind &kind, const std::string &workDir, const JobOptions &options)
{
    const std::filesystem::path folder = pathFromArgument(workDir);
    SystemError error;
    const std::optional<FileFacts> facts = lookAt(folder, error);
    if (workDir.empty() || !facts || facts->kind != FileKind::Folder) {
        printError(fmt::format("Work folder {} is not a folder", workDir.empty() ? "\"\"" : workDir));
        return std::nullopt;
    }
    return newCommandJob(kind, WorkFolder(absolutePath(folder)), options);
}

ExitStatus takeModelsFolder(clltr &job, const std::string &argument)
{
    // Checked as given, so that a refusal names the folder as the user wrote it.
    job.ModelsDir = pathFromArgument(argument);
    if (const ExitStatus refused = startStatus(modelsFolderError(job)))
        return refused;
    job.ModelsDir = absolutePath(job.ModelsDir);
    return Done;
}

std::filesystem::path texturesFolder(const std::string &argument)
{
    return argument.empty() ? std::filesystem::path() : absolutePath(pathFromArgument(argument));
}

ExitStatus startStatus(const JobError &error, std::string_view wayOut)
{
    if (!error)
        return Done;
    printError(Wording().error(error) + std::string(wayOut));
    return error.is<jobfault::UnknownCodePage>() ? WrongUsage : Failed;
}

std::string summaryLine(const clltr &job, const JobReport &report)
{
    const std::filesystem::path output = outputOf(job);
    const std::string written = output.empty() ? "" : ", written to " + pathText(output);
    return job.Kind->counts(Wording(), report) + written;
}

void printSummary(std::ostream &out, const clltr &job, const JobReport &report)
{
    out << summaryLine(job, report) + '\n';
}

int runJob(const clltr &job, ReportForm form, PlainReport plain)
{
    const ProgressDrawing drawing = ::isatty(STDERR_FILENO) ? ProgressDrawing::OnStandardError : ProgressDrawing::Off;
    std::stop_source stop;
    const StopSignals signals(stop);
    // A write to it that fails stops the job the way a signal does: the rest could reach no one.
    StandardOutput out([stop]() mutable { stop.request_stop(); });
    if (form == ReportForm::Json) {
        JsonReportWriter json(out.stream(), job, kKelvarnVersion);
        JsonJobForm terminal(drawing, stop.get_token(), json);
        const JobReport report = job.Kind->run(terminal, job);
        // Whether it all went out, out keeps, with the system's reason.
        return finish(
            report, job, [&json](const JobReport &done) { (void)json.finish(done); }, out, signals.exitStatus());
    }
    TerminalJobForm terminal(drawing, stop.get_token());
    const JobReport report = job.Kind->run(terminal, job);
    return finish(
        report, job, [&](const JobReport &done) { plain(out.stream(), job, done); }, out, signals.exitStatus());
}
