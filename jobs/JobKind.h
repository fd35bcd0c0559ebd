#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

class JobForm;
class JsonReportWriter;
class Wording;
struct JobReport;
struct clltr;

// What a finished job leaves in its work folder for the user to look at.
enum class JobOutput { None, List, Textures, OrigList };

// What a job starts from: the models folder it reads, or a textures folder
// alone (the making of the list of original textures, which reads no model).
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
    JobOutput output = JobOutput::None;
    JobInput input = JobInput::Models;
};
