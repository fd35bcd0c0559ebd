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

QString ModelReader::read(const QString &path)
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

QStringList ModelReader::textureNames()
{
    QStringList names;
    for (QByteArrayView name : findTextureNames(m_buffer))
        names.append(m_codePage.decode(name));
    return names;
}

void addTextureNames(clltr &job, const QStringList &names)
{
    for (qsizetype n = 0; n < names.size(); ++n)
        job.Textures.append(job.Numbered ? QString::number(n + 1) + QStringLiteral(": ") + names[n] : names[n]);
}

QString ReadModelTextures(clltr &job, ModelReader &reader)
{
    const QString error = reader.read(job.CurrentModel);
    if (error.isEmpty())
        addTextureNames(job, reader.textureNames());
    return error;
}
