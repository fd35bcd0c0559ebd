#pragma once

#include "CodePage.h"
#include "clltr.h"

#include <QByteArray>
#include <QString>

// Appends the full path of every model file (*.ogf) below dir to job.Models.
// A folder's own model files come first, then its subfolders depth-first;
// entries are taken in the order NTFS lists them, so the result is the same
// on every machine. Hidden entries, special files and folders already visited
// (through links) are passed over.
void FindModelFiles(const QString &dir, clltr &job);

// Reads model files whole into one reused buffer and decodes their names.
class ModelReader {
public:
    explicit ModelReader(const QString &codePage);

    // Reads the file; on failure returns a message naming it and why.
    QString read(const QString &path);
    // The texture names of the file read last, decoded from the code page.
    QStringList textureNames();

private:
    QByteArray m_buffer;
    CodePage m_codePage;
};

// Appends names to job.Textures, numbered "1: name" from 1 when job.Numbered.
void addTextureNames(clltr &job, const QStringList &names);

// Appends the texture names of job.CurrentModel to job.Textures, numbered
// "1: name" from 1 when job.Numbered. A model that cannot be read in full adds
// nothing; the message naming it is returned (empty on success).
QString ReadModelTextures(clltr &job, ModelReader &reader);
