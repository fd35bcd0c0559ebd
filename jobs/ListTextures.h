#pragma once

#include "JobForm.h"
#include "clltr.h"
#include "report/JobReport.h"

// The list: writes the texture names of every model file below
// job.ModelsDir, model by model, to the work folder's list file and opens
// that file. Each model's names are in the report when job.Details asks.
JobReport ListTextures(JobForm &form, const clltr &job);

// The list as a kind of job.
extern const JobKind kListJob;
