#pragma once

#include "JobResult.h"
#include "Wording.h"

#include <filesystem>
#include <optional>
#include <string>

enum class Action { ListTextures, CopyTextures };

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

// workFolder: where the job wrote its results.
JobEnd jobEnd(const JobResult &result, Action action, const std::filesystem::path &workFolder, const Wording &wording);
