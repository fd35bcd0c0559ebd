#pragma once

#include "JobForm.h"
#include "clltr.h"
#include "report/JobReport.h"

// The copy: copies the textures of every model file below job.ModelsDir
// from job.SourceTexturesDir into the work folder's textures folder (the
// bump-map variants too when job.Bump asks), reports the names found nowhere
// in the work folder's missing-textures report, and opens the folder and the
// report. As a dry run (kDryRunJob) it finds out all the copy would do and
// writes nothing. Per-model and per-name details when job.Details asks.
JobReport CopyTextures(JobForm &form, const clltr &job);

// The copy, and the dry run that tells what it would do, as kinds of job.
extern const JobKind kCopyJob;
extern const JobKind kDryRunJob;
