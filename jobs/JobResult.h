#pragma once

#include "JobDetails.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A problem with one file, the job going on without it: what could not be
// done, on which file, and the system's reason.
struct FileProblem {
    enum class Kind { UnreadableModel, UnlistableFolder, FailedCopy };
    Kind kind;
    std::filesystem::path file;
    std::string reason;
};

// Why a job could not run or ended early: the message a front end words.
struct JobError {
    enum class Kind {
        None,
        UnknownCodePage, // subject: the name; reason: the accepted names
        MissingFolder, // subject: the folder
        NotAFolder, // subject: the path
        EmptyFolderName, // subject: which folder ("models", "textures")
        MissingOrigList, // file: where OrigTextur.txt was looked for
        SourceIsTarget, // file: the textures folder
        WorkFolderBusy, // file: the work folder
        CannotRead, // file, reason
        CannotWrite, // file, reason
        FileTooLarge, // file; reason: the limit
        Unexpected, // reason: what went wrong (out of memory, ...)
    };
    Kind kind = Kind::None;
    std::filesystem::path file;
    std::string subject;
    std::string reason;

    explicit operator bool() const { return kind != Kind::None; }
};

// How a job ended. A job that fails or is stopped leaves its output files as
// they were before it started (copied textures stay: each is whole).
struct JobResult {
    JobError error; // why the job stopped before its end
    bool stopped = false; // the user stopped it
    std::vector<FileProblem> problems; // files passed over, in the order met
    std::filesystem::path outputFile; // the file the job wrote (or would have)
    int modelCount = 0;
    int textureNameCount = 0;
    int copiedFiles = 0; // copy action: files copied now (dry run: to copy)
    int presentFiles = 0; // copy action: files in the target before the job
    int missingNames = 0; // copy action: distinct names found nowhere
    int failedFiles = 0; // copy action: files that could not be copied or read
    std::uint64_t bytesToCopy = 0; // dry run: the size of the files it would copy
    JobDetails details; // filled as asked

    bool ok() const { return !error && !stopped; }
    bool complete() const { return ok() && problems.empty(); }
};
