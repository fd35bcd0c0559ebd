#pragma once

#include "JobForm.h"
#include "clltr.h"
#include "report/JobReport.h"
#include "text/CodePage.h"

#include <functional>

// Whether a job writes to its work folder (and so keeps other jobs out of it).
enum class WorkFolderUse { Writes, None };

// Runs a job's body with what every job needs around it: the form locked
// for its lifetime, the record checked (its kind's startError), the work folder locked against other
// jobs when the job writes there, the code page at hand, and no exception
// let out (it becomes the job's error).
JobReport guardJob(
    JobForm &form, const clltr &job, WorkFolderUse use, const std::function<void(const CodePage &, JobReport &)> &body);
