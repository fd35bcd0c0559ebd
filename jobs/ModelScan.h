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

// What reading one model came to.
struct ModelNames {
    QStringList names; // texture names, decoded
    QString error;     // why the model could not be read in full; empty when it was
};

// Reads model files whole into one reused buffer and decodes their names.
class ModelReader {
public:
    explicit ModelReader(const QString &codePage);

    // The texture names of the file at path; a file that cannot be read in
    // full gives no names and a message naming it and why.
    ModelNames read(const QString &path);

private:
    QString readWhole(const QString &path);

    QByteArray m_buffer;
    CodePage m_codePage;
};

// Fills job.Textures with the names of job.CurrentModel, as read: numbered
// "1: name" from 1 when job.Numbered, bare otherwise.
void ReadModelTextures(clltr &job, const ModelNames &model);
