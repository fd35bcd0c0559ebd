#include "ListTextures.h"

#include "ModelScan.h"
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
    if (result.error = jobInputError(job); !result.error.isEmpty())
        return result;
    FindModelFiles(job.ModelsDir, job);
    form.setProgressRange(0, int(job.Models.size()));
    TextFileWriter list(job.ListFileName, job.CodePage);
    if (result.error = list.open(); !result.error.isEmpty())
        return result;
    ModelReader reader(job.CodePage);
    for (qsizetype i = 0; i < job.Models.size(); ++i) {
        if (form.cancelRequested()) {
            result.cancelled = true;
            return result;
        }
        job.CurrentModel = job.Models[i];
        job.Numbered = true;
        job.Textures = QStringList{kHashes, relativeModelPath(job, job.CurrentModel), kTexturesHeader};
        if (const QString error = ReadModelTextures(job, reader); !error.isEmpty())
            result.unreadableModels.append(error);
        result.textureNameCount += int(job.Textures.size()) - 3;
        job.Textures << kDashes << kHashes << QString() << QString() << QString();
        // Each model's block goes out as soon as it is read: memory stays flat on big trees.
        list.writeLines(job.Textures);
        job.Textures.clear();
        form.setProgressPosition(int(i + 1));
    }
    if (result.error = list.commit(); !result.error.isEmpty())
        return result;
    result.modelCount = int(job.Models.size());
    form.openInShell(job.ListFileName);
    job.Models.clear();
    return result;
}
