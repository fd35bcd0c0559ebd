#pragma once

#include "JobForm.h"
#include "clltr.h"
#include "report/JobReport.h"

#include <vector>

// The search's part of its report: the files no model reaches, by path.
struct UnusedPart {
    std::vector<SizedFile> unused;
};

// Finds the texture files (.dds, .seq) below job.SourceTexturesDir that no
// model below job.ModelsDir reaches: directly, as a frame of a reached
// sequence, or (when job.Bump asks) as a bump variant of a reached name.
// They go to its UnusedPart, by path. Writes nothing. Textures used by other
// things than models are not seen.
JobReport FindUnusedTextures(JobForm &form, const clltr &job);

// The search for unused textures as a kind of job.
extern const JobKind kUnusedJob;
