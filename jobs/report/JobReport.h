#pragma once

#include "report/Problems.h"
#include "report/Model.h"

#include <any>
#include <cstdint>
#include <utility>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Something in a job's input that makes its result surely not what was
// meant. The job goes on as asked; the status stays as it is.
struct Caution {
    enum class Kind {
        PathLikeOriginals, // lines of the list of original textures written as file paths: they match no name
        NoTextureFiles, // a textures folder with no .dds or .seq file at all: the wrong folder, likely
    };
    Kind kind;
    std::filesystem::path path; // the list or the folder
    int lines = 0; // PathLikeOriginals: how many
    std::u16string example; // PathLikeOriginals: the first of them
};

// A file below the textures folder with its size.
struct SizedFile {
    std::filesystem::path relative;
    std::uint64_t size = 0;
};

// How a job ended. A job that failed or was stopped leaves its output files
// as they were before it started (copied textures stay: each is whole).
enum class JobEnding { Finished, Stopped, Failed };

// Everything one job found: how it ended, what it passed over, its counts,
// and, when asked for, the details per model; what its kind alone finds, in
// the part the kind defines. Every front end
// presents this value; none looks at the job's work any other way.
struct JobReport {
    JobEnding ending = JobEnding::Finished;
    JobError error; // why the job failed
    std::vector<Problem> problems; // what was passed over, in the order met
    std::vector<Caution> cautions; // copy, dry run, unused
    int modelCount = 0; // read (a stopped job: handed to it)
    int unreadableModels = 0; // that could not be read, not among modelCount
    int textureNameCount = 0; // every use of a name, in every model
    int distinctTextureNames = 0; // each name once, however many models use it
    std::vector<Model> models; // per name: every model
    // The job kind's own figures and details, of a type the kind defines
    // (see part()); none when the job failed before it began them.
    std::any own;

    // The report of a job that failed for error, having done nothing else.
    static JobReport failedWith(JobError error)
    {
        JobReport report;
        report.ending = JobEnding::Failed;
        report.error = std::move(error);
        return report;
    }

    // The job kind's own part, as the kind filled it in; an empty one when
    // the job made none.
    template <typename Part> const Part &part() const
    {
        static const Part kNone;
        const Part *made = std::any_cast<Part>(&own);
        return made ? *made : kNone;
    }
    // The job kind's own part to fill in, made empty on first use.
    template <typename Part> Part &partToFill()
    {
        Part *made = std::any_cast<Part>(&own);
        return made ? *made : own.emplace<Part>();
    }

    bool finished() const { return ending == JobEnding::Finished; }
    bool complete() const { return finished() && problems.empty(); }
};
