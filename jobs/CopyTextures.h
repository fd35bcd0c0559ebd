#pragma once

#include "JobForm.h"
#include "JobResult.h"
#include "clltr.h"

// Why the copy action cannot run on these folders (the textures would be
// copied onto themselves, or the source is no folder); empty when it can.
QString copyFoldersError(const clltr &job);

// The copy action: copies the textures of every model file below
// job.ModelsDir from job.SourceTexturesDir into job.TargetTexturesDir (the
// bump-map variants too when the form's bump box is checked), reports the
// names found nowhere in job.MissingFileName, and opens the folder and the
// report.
JobResult CopyTextures(JobForm &form, clltr &job);
