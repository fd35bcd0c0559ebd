#pragma once

#include "JobForm.h"
#include "JobResult.h"
#include "clltr.h"

// The list action: writes the texture names of every model file below
// job.ModelsDir, model by model, to job.ListFileName and opens that file.
JobResult ListTextures(JobForm &form, clltr &job);
