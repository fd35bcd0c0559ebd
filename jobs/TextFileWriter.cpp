#include "TextFileWriter.h"

TextFileWriter::TextFileWriter(const QString &path, const QString &codePage)
    : m_file(path)
    , m_codePage(codePage)
{
}

QString TextFileWriter::failure(const QString &what) const
{
    return QStringLiteral("Cannot %1 %2: %3").arg(what, m_file.fileName(), m_file.errorString());
}

QString TextFileWriter::open()
{
    return m_file.open(QIODevice::WriteOnly) ? QString() : failure(QStringLiteral("create"));
}

void TextFileWriter::writeLine(QStringView line)
{
    // A failed write is remembered by QSaveFile and reported by commit().
    m_file.write(m_codePage.encode(line));
    m_file.write("\r\n", 2);
}

void TextFileWriter::writeLines(const QStringList &lines)
{
    for (const QString &line : lines)
        writeLine(line);
}

QString TextFileWriter::commit()
{
    return m_file.commit() ? QString() : failure(QStringLiteral("write"));
}
