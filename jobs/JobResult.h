#pragma once

#include <QString>
#include <QStringList>

// How a job ended. A job that fails leaves its output files as they were.
struct JobResult {
    QString error;               // why the job stopped; empty when it ran to the end
    QStringList unreadableModels; // "path: reason" per model that could not be read
    QString outputFile;          // the file the job wrote
    int modelCount = 0;
    int textureNameCount = 0;
    bool cancelled = false;

    bool ok() const { return error.isEmpty() && !cancelled; }
};
