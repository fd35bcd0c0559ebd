#pragma once

#include "JobForm.h"
#include "JobResult.h"
#include "clltr.h"

// Finds the texture files (.dds, .seq) below job.SourceTexturesDir that no
// model below job.ModelsDir reaches: directly, as a frame of a reached
// sequence, or (when the form asks for bump maps) as a bump variant of a
// reached name. They go to result.details.unused, by path. Writes nothing.
// Textures used by other things than models are not seen.
JobResult FindUnusedTextures(JobForm &form, clltr &job);
