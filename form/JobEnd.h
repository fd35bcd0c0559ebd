#pragma once

#include "clltr.h"
#include "report/JobReport.h"
#include "present/Wording.h"

#include <filesystem>
#include <optional>
#include <string>

enum class MessageKind { Error, Warning };

struct JobMessage {
    MessageKind kind;
    std::string text;
};

// What a window shows once a job has ended: the status line, and a message
// box for an error or for files passed over.
struct JobEnd {
    std::string status;
    std::filesystem::path written; // the list or the textures folder; empty unless the job went through
    std::optional<JobMessage> message;
};

JobEnd jobEnd(const clltr &job, const JobReport &report, const Wording &wording);
