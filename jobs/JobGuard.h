#pragma once

#include "CodePage.h"
#include "JobForm.h"
#include "JobResult.h"
#include "clltr.h"

#include <filesystem>
#include <functional>

// Whether a job writes to its work folder (and so keeps other jobs out of it).
enum class WorkFolderUse { Writes, None };

// Runs a job's body with what every job needs around it: the form locked
// for its lifetime, the record checked, the work folder (that of
// outputFile) locked against other jobs when the job writes there, the code
// page at hand, and no exception let out (it becomes the job's error).
JobResult runJob(JobForm &form, const clltr &job, const std::filesystem::path &outputFile, WorkFolderUse use,
    const std::function<void(const CodePage &, JobResult &)> &body);
