#pragma once

#include "CodePage.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The lines of a text file's bytes. A byte-order mark selects UTF-8 or
// UTF-16 (little- or big-endian); otherwise the bytes are in the code page.
// Lines end at CR LF, CR or LF; a break at the very end adds no empty line; a
// zero character ends the text; malformed UTF-8 after its mark reads as empty.
QStringList textLines(QByteArrayView bytes, CodePage &codePage);

struct TextFile {
    QStringList lines;
    QString error; // names the file and why it could not be read; empty on success
};

TextFile readTextFile(const QString &path, CodePage &codePage);
