#pragma once

#include "clltr.h"
#include "present/Wording.h"
#include "report/JobReport.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// How a job's end is told, once for the command line and the windows, in the
// language of the Wording given: how it ended, what it left for the user to
// look at, and what it warns of (the files it passed over, its cautions, and
// what its kind warns of: the copy's frames found nowhere, its files
// differing from their source). The one place that reads those parts of a
// report, and asks the kind for the rest.

// What a finished job left for the user to look at (the list, the textures
// folder), where its kind places it; empty when it leaves nothing.
std::filesystem::path outputOf(const clltr &job);

enum class MessageKind { Error, Warning };

struct JobMessage {
    MessageKind kind;
    std::string text;
};

// What a window shows once a job has ended: the status line, under it what
// the job warns of (its results show the details), and a message box for an
// error, with the files passed over before it, each kind under its heading.
struct JobEnd {
    std::string status;
    std::filesystem::path written; // outputOf the job; empty unless the job went through
    std::vector<std::string> warnings; // a finished job's, one line each
    std::optional<JobMessage> message;
};

// updateBox: the caption of the window's box that replaces differing files, which the warning of them names.
JobEnd jobEnd(const clltr &job, const JobReport &report, const Wording &wording, const std::string &updateBox);

// A line the command line prints on standard error once a job has ended.
struct EndLine {
    enum class Is { Error, Warning };
    Is is;
    std::string text;
};

// What the command line says on standard error once a job has ended, one
// line each: every problem in the order met, then why the job failed, or
// that it was stopped, or else what it warns of, the models folder without
// models last.
std::vector<EndLine> endLines(const clltr &job, const JobReport &report, const Wording &wording);
