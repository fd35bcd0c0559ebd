#include "ListTextures.h"

#include "ModelWalk.h"
#include "TextFileWriter.h"

namespace {

const QString kHashes(21, QLatin1Char('#'));
const QString kTexturesHeader = QStringLiteral("Textures-------------");
const QString kDashes(21, QLatin1Char('-'));

} // namespace

JobResult ListTextures(JobForm &form, clltr &job)
{
    JobControlsLock lock(form);
    JobResult result;
    result.outputFile = job.ListFileName;
    if (!findModels(job, result))
        return result;
    TextFileWriter list(job.ListFileName, job.CodePage);
    if (result.error = list.open(); !result.error.isEmpty())
        return result;
    // Each model's block goes out as soon as it is read: memory stays flat on big trees.
    const bool finished = readEachModel(form, job, true, result, [&] {
        list.writeLines({kHashes, relativeModelPath(job, job.CurrentModel), kTexturesHeader});
        list.writeLines(job.Textures);
        list.writeLines({kDashes, kHashes, QString(), QString(), QString()});
    });
    if (!finished)
        return result;
    if (result.error = list.commit(); !result.error.isEmpty())
        return result;
    form.openInShell(job.ListFileName);
    job.Models.clear();
    return result;
}
