#include "ModelScan.h"

#include "FolderListing.h"
#include "PosixFile.h"
#include "TextureNameScan.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>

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
    // Non-blocking, so that a FIFO put in a model's place cannot hang the job.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info;
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0)
        return QStringLiteral("Cannot open %1: %2").arg(path, systemError());
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("Cannot read %1: not a regular file").arg(path);
    m_buffer.resize(info.st_size);
    for (qsizetype done = 0; done < m_buffer.size();) {
        const ssize_t got = ::read(file.get(), m_buffer.data() + done, size_t(m_buffer.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return QStringLiteral("Cannot read %1: %2").arg(path, systemError());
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
