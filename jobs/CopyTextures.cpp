#include "CopyTextures.h"

#include "FileCopy.h"
#include "ModelWalk.h"
#include "SourceIndex.h"
#include "TextFileReader.h"
#include "TextFileWriter.h"
#include "TextureResolver.h"

#include <QFileInfo>

namespace {

const QStringList kReportHeader{QStringLiteral("Не найдены текстуры--"), QString(21, QLatin1Char('-'))};

// Adds one model's missing textures to the report under its number.
void reportMissing(clltr &job, int modelNumber, const QStringList &missing)
{
    job.Missing << QString() << QString::number(modelNumber) + QStringLiteral(": ") + relativeModelPath(job, job.CurrentModel);
    for (qsizetype j = 0; j < missing.size(); ++j)
        job.Missing << QLatin1Char('\t') + QString::number(j + 1) + QStringLiteral(": ") + missing[j];
}

// Resolves the current model's textures; returns the names found nowhere.
QStringList resolveModelTextures(clltr &job, TextureResolver &resolver, bool bump)
{
    QStringList missing;
    for (const QString &texture : std::as_const(job.Textures)) {
        job.CurrentTexture = texture;
        if (!ResolveTexture(job, resolver))
            missing.append(texture);
        if (bump) {
            resolver.resolve(texture + QStringLiteral("_bump"));
            resolver.resolve(texture + QStringLiteral("_bump#"));
        }
    }
    return missing;
}

QString writeReport(const clltr &job)
{
    TextFileWriter report(job.MissingFileName, job.CodePage);
    if (QString error = report.open(); !error.isEmpty())
        return error;
    report.writeLines(job.Missing);
    return report.commit();
}

} // namespace

QString copyFoldersError(const clltr &job)
{
    const QFileInfo source(job.SourceTexturesDir);
    if (!source.isDir())
        return QStringLiteral("Textures folder %1 is not a folder").arg(job.SourceTexturesDir);
    if (source.canonicalFilePath() == QFileInfo(job.TargetTexturesDir).canonicalFilePath())
        return QStringLiteral("The textures folder %1 is the folder the textures are copied into; choose another one")
            .arg(job.SourceTexturesDir);
    return {};
}

JobResult CopyTextures(JobForm &form, clltr &job)
{
    JobControlsLock lock(form);
    JobResult result;
    result.outputFile = job.MissingFileName;
    if (result.error = copyFoldersError(job); !result.error.isEmpty())
        return result;
    if (!findModels(job, result))
        return result;
    const bool bump = form.bumpChecked();
    CodePage codePage(job.CodePage);
    const TextFile origList = readTextFile(job.OrigListFileName, codePage);
    if (result.error = origList.error; !result.error.isEmpty())
        return result;
    job.OrigTextures = origList.lines;
    removeUnfinishedCopies(job.TargetTexturesDir);
    const SourceIndex source(job.SourceTexturesDir);
    TextureResolver resolver(job, source);
    job.Missing = kReportHeader;
    int modelsWithMissing = 0;
    const bool finished = readEachModel(form, job, false, result, [&] {
        const QStringList missing = resolveModelTextures(job, resolver, bump);
        if (!missing.isEmpty())
            reportMissing(job, ++modelsWithMissing, missing);
        result.missingTextures += int(missing.size());
    });
    if (!finished)
        return result;
    const CopyTally copies = resolver.finish();
    result.copiedFiles = copies.copied;
    result.presentFiles = copies.alreadyPresent;
    result.failedCopies = copies.failures;
    const bool reportMissingTextures = job.Missing.size() > kReportHeader.size();
    if (reportMissingTextures) {
        if (result.error = writeReport(job); !result.error.isEmpty())
            return result;
    }
    if (QFileInfo(job.TargetTexturesDir).isDir())
        form.openInShell(job.TargetTexturesDir);
    if (reportMissingTextures)
        form.openInShell(job.MissingFileName);
    job.Models.clear();
    job.OrigTextures.clear();
    job.Missing.clear();
    return result;
}
