/*
 * Encodes lines into a buffer and hands it to an AtomicFile whenever it reaches kFlushSize. Call
 * open first, then write lines, then commit; a write that fails on the way is remembered and
 * reported only by commit.
 */
#include "text/TextFileWriter.h"

namespace {
constexpr std::size_t kFlushSize = std::size_t(1) << 20;
}

std::string textFileLine(std::u16string_view line, const CodePage &codePage)
{
    return codePage.encode(line) + "\r\n";
}

// The code page is kept by reference and must outlive the writer.
TextFileWriter::TextFileWriter(const std::filesystem::path &path, const CodePage &codePage)
    : m_file(path)
    , m_codePage(codePage)
{
}

JobError TextFileWriter::open()
{
    SystemError error;
    if (m_file.open(error))
        return {};
    return jobfault::CannotWrite{m_file.target(), error.reason};
}

void TextFileWriter::writeLine(std::u16string_view line)
{
    m_pending += textFileLine(line, m_codePage);
    if (m_pending.size() >= kFlushSize)
        flush();
}

void TextFileWriter::writeLines(const std::vector<std::u16string> &lines)
{
    for (const std::u16string &line : lines)
        writeLine(line);
}

void TextFileWriter::flush()
{
    // After one failure nothing more is written, so m_failure keeps the first reason.
    if (!m_failed && !m_file.write(m_pending, m_failure))
        m_failed = true;
    m_pending.clear(); // keeps the capacity
}

JobError TextFileWriter::commit()
{
    flush();
    if (!m_failed && m_file.commit(m_failure))
        return {};
    return jobfault::CannotWrite{m_file.target(), m_failure.reason};
}
