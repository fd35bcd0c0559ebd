#include "ModelScan.h"

#include "FolderListing.h"
#include "TextureNameScan.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <vector>

void FindModelFiles(const QString &dir, clltr &job)
{
    QSet<QString> visited;
    // An explicit stack instead of recursion: a very deep tree cannot overflow it.
    std::vector<QString> pending{dir};
    while (!pending.empty()) {
        const QString folder = std::move(pending.back());
        pending.pop_back();
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (canonical.isEmpty() || visited.contains(canonical))
            continue;
        visited.insert(canonical);
        const FolderListing listing = listFolder(folder);
        for (const QString &name : listing.modelFiles)
            job.Models.append(joinPath(folder, name));
        for (auto sub = listing.subfolders.crbegin(); sub != listing.subfolders.crend(); ++sub)
            pending.push_back(joinPath(folder, *sub));
    }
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

QString ReadModelTextures(clltr &job, ModelReader &reader)
{
    const QString error = reader.read(job.CurrentModel);
    if (!error.isEmpty())
        return error;
    const QStringList names = reader.textureNames();
    for (qsizetype n = 0; n < names.size(); ++n)
        job.Textures.append(job.Numbered ? QString::number(n + 1) + QStringLiteral(": ") + names[n] : names[n]);
    return {};
}
