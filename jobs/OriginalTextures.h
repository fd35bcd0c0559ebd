#pragma once

#include "JobForm.h"
#include "clltr.h"
#include "report/JobReport.h"

#include <string>
#include <vector>

// The making's part of its report: the list's names, in its order.
struct OriginalsPart {
    std::vector<std::u16string> names;
};

// The list of original textures the copy reads, made from a game's textures
// folder (job.SourceTexturesDir): the name of every .dds and .seq file below
// it, once however many of the two it has, as a model names the texture
// (relative, "\" between folders, no extension), in the order of the folder
// walk the copy's index uses. A name the code page cannot hold is a problem
// and left out. kOriginalsJob writes the list to job.OrigListFileName (one
// there already only when job.Existing replaces it); kOriginalsPrintedJob
// writes nothing, its names in its part alone.
JobReport MakeOriginalsList(JobForm &form, const clltr &job);

// Why the list of original textures cannot be made: an unknown code page, a
// textures folder that is empty, missing or not a folder, or (unless
// job.Existing replaces it) a list already at job.OrigListFileName, which
// kOriginalsJob would write.
JobError originalsJobError(const clltr &job);

extern const JobKind kOriginalsJob;
extern const JobKind kOriginalsPrintedJob;
