#pragma once

#include "report/Problems.h"
#include "report/TextureState.h"
#include "report/Model.h"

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
    TextureState state;
    std::filesystem::path file; // an image or a sequence: its path below the textures folder
};

// A frame a sequence names that was found nowhere: the sequence leaves it
// out. Told once per sequence, with the model that reached the sequence.
struct MissingFrame {
    std::filesystem::path model; // below the models folder
    std::filesystem::path sequence; // below the textures folder
    std::u16string frame; // the texture name it was looked for as
};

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

// What became of one distinct texture name of the models.
struct TextureEntry {
    std::u16string name;
    TextureState state; // its own file's: a sequence's frames have theirs
    std::filesystem::path file; // an image or a sequence: where it came from, below the textures folder
    std::optional<std::vector<FrameEntry>> frames; // a sequence's frames, in its canonical order
};

// A file below the textures folder with its size.
struct SizedFile {
    std::filesystem::path relative;
    std::uint64_t size = 0;
};

// What a dry run found for one file the copy would reach; for a copy, what
// became of it (ToCopy: copied now; ToUpdate: present, differing from its
// source, and replaced; DiffersFromSource: in the target at another size
// than its source's, left as it is; Unreadable: its source could not be
// read; Blocked: its target could not be written).
struct PlannedFile {
    enum class State { ToCopy, ToUpdate, Present, DiffersFromSource, Unreadable, Blocked };
    SizedFile file;
    State state;
};

// Whether a job's files were copied or only planned (a dry run).
enum class FilesWritten { Yes, PlannedOnly };

// The state of a name whose file came to state in a job that wrote its
// files or only planned them.
constexpr TextureState textureState(PlannedFile::State state, FilesWritten written)
{
    const bool planned = written == FilesWritten::PlannedOnly;
    switch (state) {
    case PlannedFile::State::ToCopy:
        break;
    case PlannedFile::State::ToUpdate:
        return planned ? TextureState::WouldUpdate : TextureState::Updated;
    case PlannedFile::State::Present:
        return TextureState::Present;
    case PlannedFile::State::DiffersFromSource:
        return TextureState::DiffersFromSource;
    case PlannedFile::State::Unreadable:
    case PlannedFile::State::Blocked:
        return TextureState::Failed;
    }
    return planned ? TextureState::WouldCopy : TextureState::Copied;
}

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
    std::vector<Caution> cautions; // copy, dry run, unused
    int modelCount = 0; // read (a stopped job: handed to it)
    int unreadableModels = 0; // that could not be read, not among modelCount
    int textureNameCount = 0;
    int copiedFiles = 0; // copy: files copied now (dry run: to copy)
    int presentFiles = 0; // copy: files in the target before the job
    std::optional<int> updatedFiles; // a copy that replaces differing files: those replaced (dry run: to replace)
    int missingNames = 0; // copy: distinct names found nowhere
    int missingFrameNames = 0; // copy: distinct frame names found nowhere
    int failedFiles = 0; // copy: files that could not be copied or read
    std::uint64_t bytesToCopy = 0; // dry run: the size of the files it would copy
    std::vector<Model> models; // per name: every model
    std::vector<TextureEntry> textures; // per name: in the order the models first name them
    std::vector<PlannedFile> plan; // copy (per name) and dry run: every file reached, by path
    std::vector<std::u16string> missing; // copy: distinct names found nowhere, first seen first
    std::vector<MissingFrame> missingFrames; // copy: in the order met
    std::vector<SizedFile> unused; // unused: by path
    std::vector<std::filesystem::path> differing; // copy: files in the target differing from their source, by path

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
