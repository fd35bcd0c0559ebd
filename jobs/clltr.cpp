#include "clltr.h"

#include "CodePage.h"

#include <QDir>
#include <QFileInfo>

clltr newJobRecord(const QString &workDir, const QString &codePage)
{
    clltr job;
    job.TargetTexturesDir = joinPath(workDir, QStringLiteral("textures"));
    job.ListFileName = joinPath(workDir, QStringLiteral("Spisok_Textur.txt"));
    job.OrigListFileName = joinPath(workDir, QStringLiteral("OrigTextur.txt"));
    job.MissingFileName = joinPath(workDir, QStringLiteral("No_Textur.txt"));
    job.CodePage = codePage;
    return job;
}

QString missingOrigListMessage(const clltr &job)
{
    const QFileInfo list(job.OrigListFileName);
    if (list.isFile())
        return {};
    return QStringLiteral("Не найден ") + list.fileName() + QStringLiteral(", работа прекращена.");
}

QString relativeModelPath(const clltr &job, const QString &modelPath)
{
    return QDir::toNativeSeparators(relativeTo(job.ModelsDir, modelPath));
}

QString jobInputError(const clltr &job)
{
    if (!CodePage(job.CodePage).isValid())
        return QStringLiteral("Unknown code page: %1").arg(job.CodePage);
    const QFileInfo models(job.ModelsDir);
    if (!models.exists())
        return QStringLiteral("Models folder %1 does not exist").arg(job.ModelsDir);
    if (!models.isDir())
        return QStringLiteral("Models folder %1 is not a folder").arg(job.ModelsDir);
    return {};
}
