#pragma once

#include "CommandLine.h"
#include "clltr.h"
#include "report/Problems.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// What a job writes on standard output at its end.
enum class ReportForm { Summary, Json };

// The options every job's command takes.
struct JobOptions {
    std::string codePage; // of texture names and text files
    ReportForm form = ReportForm::Summary;
};

// A folder or file argument as a path, its bytes untouched where the system's paths are bytes.
std::filesystem::path pathFromArgument(const std::string &argument);

// The path from the root, without "." and ".." parts.
std::filesystem::path absolutePath(const std::filesystem::path &path);

// The record of a job of kind with options, its results going to work.
clltr newCommandJob(const JobKind &kind, const WorkFolder &work, const JobOptions &options);

// The record of a job of kind with options, its results going to the folder
// workDir names; nullopt, the reason printed, when that is not a folder.
std::optional<clltr> jobInWorkFolder(const JobKind &kind, const std::string &workDir, const JobOptions &options);

// Puts the models folder named by argument into job, made absolute once it
// and the job's code page pass their checks; Done, or the status of the refusal
// (its reason printed).
[[nodiscard]] ExitStatus takeModelsFolder(clltr &job, const std::string &argument);

// The textures folder named by argument as a job takes it: absolute, or empty when the argument is.
std::filesystem::path texturesFolder(const std::string &argument);

// Done when error is none; else the exit status of a job that cannot start,
// its reason printed and after it wayOut: what the command's own options
// offer against it, a way out the windows have not (or nothing).
[[nodiscard]] ExitStatus startStatus(const JobError &error, std::string_view wayOut = {});

// What a command prints on out (standard output) of a job that ended well, in plain text.
using PlainReport = void (*)(std::ostream &out, const clltr &job, const JobReport &report);

// The job's counts and what it left in the work folder, one line: "3 models
// read, 12 texture names, written to /w/Spisok_Textur.txt".
std::string summaryLine(const clltr &job, const JobReport &report);
// Prints the summary line on out.
void printSummary(std::ostream &out, const clltr &job, const JobReport &report);

// Runs the job, drawing its progress on standard error when that is a
// terminal; prints its problems, then plain (or the JSON report); returns
// the exit status. Ctrl-C (and the other signals StopSignals takes) stops
// the job: it then says so and how far it got, and ends with the shell's
// status for the signal. So does a write to standard output that fails,
// ending with outputFailedStatus; a failed write of the end's own text too.
int runJob(const clltr &job, ReportForm form, PlainReport plain = printSummary);
