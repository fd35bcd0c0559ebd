#include "TextFileWriter.h"

namespace {
constexpr qsizetype kFlushSize = 1 << 20;
}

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
    // Unbuffered, so that every short write is seen here: a buffered QSaveFile
    // can miss one (a full disk, a file size limit) and commit a cut file.
    return m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ? QString() : failure(QStringLiteral("create"));
}

void TextFileWriter::writeLine(QStringView line)
{
    m_pending += m_codePage.encode(line);
    m_pending += "\r\n";
    if (m_pending.size() >= kFlushSize)
        flush();
}

void TextFileWriter::writeLines(const QStringList &lines)
{
    for (const QString &line : lines)
        writeLine(line);
}

void TextFileWriter::flush()
{
    qsizetype done = 0;
    while (!m_failed && done < m_pending.size()) {
        // A short write is followed by one that fails and says why.
        const qint64 written = m_file.write(m_pending.constData() + done, m_pending.size() - done);
        if (written <= 0)
            m_failed = true;
        else
            done += written;
    }
    m_pending.resize(0); // keeps the capacity
}

QString TextFileWriter::commit()
{
    flush();
    if (m_failed) {
        const QString error = failure(QStringLiteral("write"));
        m_file.cancelWriting();
        return error;
    }
    return m_file.commit() ? QString() : failure(QStringLiteral("write"));
}
