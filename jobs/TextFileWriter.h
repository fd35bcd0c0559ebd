#pragma once

#include "CodePage.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringList>

// Writes a text file in the 8-bit code page, without byte-order mark, every
// line ended with CR LF. Nothing replaces the old file until commit(), so a
// failed or interrupted run leaves it as it was.
class TextFileWriter {
public:
    TextFileWriter(const QString &path, const QString &codePage);

    // Returns an error message naming the file, or empty.
    QString open();
    void writeLine(QStringView line);
    void writeLines(const QStringList &lines);
    // Returns an error message naming the file, or empty once it is in place.
    QString commit();

private:
    void flush();
    QString failure(const QString &what) const;

    QSaveFile m_file;
    CodePage m_codePage;
    QByteArray m_pending; // collected here and written in large pieces
    bool m_failed = false;
};
