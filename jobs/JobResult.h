#pragma once

#include <QString>
#include <QStringList>

// How a job ended. A job that fails leaves its output files as they were.
struct JobResult {
    QString error;               // why the job stopped; empty when it ran to the end
    QStringList unreadableModels; // one message (naming the file and why) per model that could not be read
    QString outputFile;          // the file the job wrote
    int modelCount = 0;
    int textureNameCount = 0;
    int copiedFiles = 0;         // copy action: files copied now
    int presentFiles = 0;        // copy action: files already in the target
    int missingTextures = 0;     // copy action: names reported as missing
    QStringList failedCopies;    // copy action: one message per file that could not be copied
    bool cancelled = false;

    bool ok() const { return error.isEmpty() && !cancelled; }
};
