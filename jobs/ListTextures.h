#pragma once

#include "JobDetails.h"
#include "JobForm.h"
#include "JobResult.h"
#include "clltr.h"

// The list action: writes the texture names of every model file below
// job.ModelsDir, model by model, to job.ListFileName and opens that file.
JobResult ListTextures(JobForm &form, clltr &job);
// The same, with each model's names in result.details when asked for.
JobResult ListTextures(JobForm &form, clltr &job, Detail detail);
