#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <vector>

class JobError;
class JobForm;
class JsonReportWriter;
class Wording;
struct JobReport;
struct clltr;

// What a finished job leaves for the user to look at, as the end of the job
// names it: a list (of textures per model, or of the original textures), or
// the textures copied.
enum class JobOutput { None, List, Textures };

// What a job starts from: the models folder it reads, or a textures folder
// alone (as the making of the list of original textures, which reads no model).
enum class JobInput { Models, TexturesOnly };

// A kind of job: its name, how it runs, and what its report tells beyond
// what every report tells (how it ended, its problems, its models and names).
// Each job defines its kinds beside its code, so a new job is a new value
// and nothing else learns of it.
struct JobKind {
    const char *name; // as the command line and the JSON report call it
    JobReport (*run)(JobForm &form, const clltr &job);
    // What the job did, in numbers with their units, in wording's language.
    std::string (*counts)(const Wording &wording, const JobReport &report);
    // Writes its own sections of the JSON report, after the folders.
    void (*sections)(JsonReportWriter &out, const JobReport &report);
    // Its own figures in the JSON report's summary, after the models and names.
    nlohmann::ordered_json (*figures)(const JobReport &report);
    // Why the job cannot start on a record, checked before the work folder is
    // locked (modelsFolderError for a job that reads models); what needs the
    // lock, the job checks in its run.
    JobError (*startError)(const clltr &job);
    JobOutput output = JobOutput::None;
    // Where what it leaves is; none when it leaves nothing for the user to look at.
    std::filesystem::path (*outputPlace)(const clltr &job) = nullptr;
    JobInput input = JobInput::Models;
    // What a finished job warns of beyond the problems and cautions every job
    // has, in wording's language: counted, a line each kind, under a window's
    // status (updateBox: the caption of the window's box that replaces
    // differing files, which a line may name); and one line a warning, on the
    // command line. Nothing more when none.
    std::vector<std::string> (*countedWarnings)(
        const Wording &wording, const JobReport &report, const std::string &updateBox)
        = nullptr;
    std::vector<std::string> (*eachWarning)(const Wording &wording, const clltr &job, const JobReport &report)
        = nullptr;
};
