#include "ModelScan.h"

#include "FolderListing.h"
#include "TextureNameScan.h"

#include <QFile>

void FindModelFiles(const QString &dir, clltr &job)
{
    walkFolders(dir, [&job](const QString &folder, const FolderListing &listing) {
        for (const QString &name : listing.files) {
            if (name.endsWith(QLatin1String(".ogf"), Qt::CaseInsensitive))
                job.Models.append(joinPath(folder, name));
        }
    });
}

ModelReader::ModelReader(const QString &codePage)
    : m_codePage(codePage)
{
}

QString ModelReader::readWhole(const QString &path)
{
    m_buffer.resize(0); // keeps the capacity for the next model
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot open %1: %2").arg(path, file.errorString());
    const qint64 size = file.size();
    m_buffer.resize(size);
    qint64 done = 0;
    while (done < size) {
        const qint64 got = file.read(m_buffer.data() + done, size - done);
        if (got < 0)
            return QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
        if (got == 0)
            return QStringLiteral("Cannot read %1: the file got shorter while it was read").arg(path);
        done += got;
    }
    return {};
}

ModelNames ModelReader::read(const QString &path)
{
    ModelNames model;
    model.error = readWhole(path);
    if (!model.error.isEmpty())
        return model;
    for (QByteArrayView name : findTextureNames(m_buffer))
        model.names.append(m_codePage.decode(name));
    return model;
}

void ReadModelTextures(clltr &job, const ModelNames &model)
{
    job.Textures.clear();
    for (qsizetype n = 0; n < model.names.size(); ++n)
        job.Textures.append(job.Numbered ? QString::number(n + 1) + QStringLiteral(": ") + model.names[n] : model.names[n]);
}
