#pragma once

#include "Paths.h"

#include <QString>
#include <QStringList>

// Everything one run of the OK command works on. A fresh record is made for
// every run; folder choices are not remembered from one run to the next.
struct clltr {
    QString ModelsDir;          // root of the model search
    QString SourceTexturesDir;  // folder the textures are copied from
    QString TargetTexturesDir;  // folder the textures are copied into
    QString CurrentModel;       // full path of the model being read
    QString CurrentTexture;     // texture name being resolved
    QString ListFileName;       // output of the list job
    QString OrigListFileName;   // list of original textures read by the copy job
    QString MissingFileName;    // missing-textures report of the copy job
    bool Numbered = false;      // number the texture names the model scan adds
    QStringList Models;         // full paths of the model files found
    QStringList Textures;       // texture names read from the current model
    QStringList OrigTextures;   // lines of the list of original textures
    QStringList Missing;        // lines of the missing-textures report

    QString CodePage;           // 8-bit code page of names and text files
};

// A record whose output files and textures folder live in workDir.
clltr newJobRecord(const QString &workDir, const QString &codePage);

// The Russian error text shown when the copy action has no list of original
// textures in the work folder; empty when the list is there.
QString missingOrigListMessage(const clltr &job);

// Path of a model relative to the chosen models folder, with the platform's
// separators.
QString relativeModelPath(const clltr &job, const QString &modelPath);

// Why a job cannot start on this record (unknown code page, models folder
// missing or not a folder); empty when it can.
QString jobInputError(const clltr &job);
