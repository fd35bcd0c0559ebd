/*
 * Checks the job's input and finds its models, then walks them in order and runs a callback on
 * each. findModels must come first, as it fills the job.Models that readEachModel goes through;
 * the callback finds the current model and its names in the job.
 */
#include "ModelWalk.h"

#include "ModelPrefetch.h"

bool findModels(clltr &job, JobResult &result)
{
    if (result.error = jobInputError(job); !result.error.isEmpty())
        return false;
    FindModelFiles(job.ModelsDir, job);
    return true;
}

bool readEachModel(JobForm &form, clltr &job, bool numbered, JobResult &result, const std::function<void()> &useModel)
{
    form.setProgressRange(0, int(job.Models.size()));
    ModelPrefetch models(job.Models, job.CodePage);
    for (qsizetype i = 0; i < job.Models.size(); ++i) {
        if (form.cancelRequested()) {
            result.cancelled = true;
            return false;
        }
        job.CurrentModel = job.Models[i];
        job.Numbered = numbered;
        const ModelNames model = models.take(i);
        // An unreadable model is noted, yet still reaches useModel and counts in modelCount.
        if (!model.error.isEmpty())
            result.unreadableModels.append(model.error);
        ReadModelTextures(job, model);
        result.textureNameCount += int(job.Textures.size());
        useModel();
        form.setProgressPosition(int(i + 1));
    }
    job.Textures.clear();
    result.modelCount = int(job.Models.size());
    return true;
}
