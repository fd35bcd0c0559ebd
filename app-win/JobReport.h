#pragma once

#include "FormServices.h"
#include "JobResult.h"

#include <optional>
#include <string>

// What the window tells the user once a job has ended: nothing after a job
// that went through or was stopped, else the error and the files passed over.
struct JobReport {
    MessageKind kind;
    std::wstring text;
};

std::optional<JobReport> jobEndReport(const JobResult &result);
