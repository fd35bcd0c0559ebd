#pragma once

#include "JobForm.h"
#include "JobResult.h"
#include "clltr.h"

#include <functional>

// Checks that the job can start and fills job.Models with every model file
// below job.ModelsDir. Returns false with result.error set when it cannot.
bool findModels(clltr &job, JobResult &result);

// Walks job.Models in order with the progress bar running over them (its
// range is set before any model is read; models are read ahead on every core,
// but handed over in order): for
// each model sets job.CurrentModel, fills job.Textures with its texture names
// (numbered "1: name" when asked), notes it in result when it cannot be read,
// and hands it to useModel. Returns false when the user cancelled the job.
bool readEachModel(JobForm &form, clltr &job, bool numbered, JobResult &result, const std::function<void()> &useModel);
