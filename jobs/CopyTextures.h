#pragma once

#include "JobDetails.h"
#include "JobForm.h"
#include "JobResult.h"
#include "clltr.h"

// The copy action: copies the textures of every model file below
// job.ModelsDir from job.SourceTexturesDir into job.TargetTexturesDir (the
// bump-map variants too when the form asks for them), reports the names found
// nowhere in job.MissingFileName, and opens the folder and the report.
JobResult CopyTextures(JobForm &form, clltr &job);
// The same, or a dry run that finds out all the copy would do and writes
// nothing; with the details asked for in result.details.
JobResult CopyTextures(JobForm &form, clltr &job, CopyOptions options);
