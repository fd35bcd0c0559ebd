#pragma once

#include "report/Problems.h"
#include "scan/Model.h"

#include <cstdint>
#include <utility>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// How a texture name resolved: to an image or a sequence below the textures
// folder, to the list of original textures, or to nothing.
struct Resolution {
    enum class Kind { Image, Sequence, Original, Missing };
    Kind kind = Kind::Missing;
    std::filesystem::path file; // an image or a sequence: its path below the textures folder
};

// One frame a sequence names, as it resolved.
struct FrameEntry {
    std::u16string name; // the texture name it resolved as
    Resolution::Kind kind;
};

// What became of one distinct texture name of the models.
struct TextureEntry {
    enum class Fate { Image, Sequence, Original, Missing, Failed };
    std::u16string name;
    Fate fate;
    std::filesystem::path file; // an image or a sequence: where it came from, below the textures folder
    std::optional<std::vector<FrameEntry>> frames; // a sequence's frames, in its canonical order
};

// A file below the textures folder with its size.
struct SizedFile {
    std::filesystem::path relative;
    std::uint64_t size = 0;
};

// What a dry run found for one file the copy would reach.
struct PlannedFile {
    enum class State { ToCopy, Present, Unreadable };
    SizedFile file;
    State state;
};

// How a job ended. A job that failed or was stopped leaves its output files
// as they were before it started (copied textures stay: each is whole).
enum class JobEnding { Finished, Stopped, Failed };

// Everything one job found: how it ended, what it passed over, its counts,
// and, when asked for, the details per model and per name. Every front end
// presents this value; none looks at the job's work any other way.
struct JobReport {
    JobEnding ending = JobEnding::Finished;
    JobError error; // why the job failed
    std::vector<Problem> problems; // what was passed over, in the order met
    int modelCount = 0;
    int textureNameCount = 0;
    int copiedFiles = 0; // copy: files copied now (dry run: to copy)
    int presentFiles = 0; // copy: files in the target before the job
    int missingNames = 0; // copy: distinct names found nowhere
    int failedFiles = 0; // copy: files that could not be copied or read
    std::uint64_t bytesToCopy = 0; // dry run: the size of the files it would copy
    std::vector<Model> models; // per name: every model
    std::vector<TextureEntry> textures; // per name: in the order the models first name them
    std::vector<PlannedFile> plan; // dry run: by path
    std::vector<std::u16string> missing; // copy: distinct names found nowhere, first seen first
    std::vector<SizedFile> unused; // unused: by path

    // The report of a job that failed for error, having done nothing else.
    static JobReport failedWith(JobError error)
    {
        JobReport report;
        report.ending = JobEnding::Failed;
        report.error = std::move(error);
        return report;
    }

    bool finished() const { return ending == JobEnding::Finished; }
    bool complete() const { return finished() && problems.empty(); }
};
