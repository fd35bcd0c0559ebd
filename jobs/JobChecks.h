#pragma once

#include "clltr.h"
#include "report/Problems.h"

// Why a job cannot start on this record: an unknown or multi-byte code page.
JobError codePageError(const clltr &job);

// Why a job cannot start on this record: an unknown or multi-byte code page,
// a models folder that is empty, missing or not a folder.
JobError modelsFolderError(const clltr &job);

// Why job.SourceTexturesDir cannot serve as the textures folder: empty,
// missing, or not a folder.
JobError texturesFolderError(const clltr &job);

// Why the copy cannot start: no list of original textures; and, once the
// textures folder is chosen, one that is empty, missing, not a folder, or the
// very folder the textures are copied into.
JobError copyJobError(const clltr &job);
