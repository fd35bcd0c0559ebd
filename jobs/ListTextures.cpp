#include "ListTextures.h"

#include "Ascii.h"
#include "JobChecks.h"
#include "JobGuard.h"
#include "ModelFeed.h"
#include "NameText.h"
#include "TextFileWriter.h"

namespace {

const std::u16string kHashes(21, u'#');
const std::u16string kTexturesHeader = u"Textures-------------";
const std::u16string kDashes(21, u'-');

// Writes the list, model by model, as the models are read.
void writeList(JobForm &form, clltr &job, const CodePage &codePage, Detail detail, JobResult &result)
{
    TextFileWriter list(job.ListFileName, codePage);
    if ((result.error = list.open()))
        return;
    job.Numbered = NameNumbering::Numbered;
    // Each model's block goes out as soon as it is read: memory stays flat on big trees.
    const bool finished = readEachModel(form, job.ModelsDir, codePage, result, [&](const Model &model) {
        job.CurrentModel = model.path;
        ReadModelTextures(job, model);
        if (detail == Detail::PerName)
            result.details.models.push_back({model.relative, model.names});
        list.writeLines({kHashes, relativePathText(model.relative, codePage), kTexturesHeader});
        list.writeLines(job.Textures);
        list.writeLines({kDashes, kHashes, {}, {}, {}});
    });
    job.Textures.clear();
    if (!finished || (result.error = list.commit()))
        return;
    form.openInShell(job.ListFileName);
}

} // namespace

JobResult ListTextures(JobForm &form, clltr &job, Detail detail)
{
    return runJob(form, job, job.ListFileName, WorkFolderUse::Writes,
        [&](const CodePage &codePage, JobResult &result) { writeList(form, job, codePage, detail, result); });
}

JobResult ListTextures(JobForm &form, clltr &job)
{
    return ListTextures(form, job, Detail::Summary);
}
