#pragma once

#include "text/CodePage.h"
#include "report/Problems.h"
#include "platform/AtomicFile.h"

#include <filesystem>
#include <string>
#include <vector>

// One line of a text file as written: in the code page, ended with CR LF.
std::string textFileLine(std::u16string_view line, const CodePage &codePage);

// Writes a text file in the 8-bit code page, without byte-order mark, every
// line ended with CR LF. Nothing replaces the old file until commit(), so a
// failed or interrupted run leaves it as it was.
class TextFileWriter {
public:
    TextFileWriter(const std::filesystem::path &path, const CodePage &codePage);

    [[nodiscard]] JobError open();
    void writeLine(std::u16string_view line);
    void writeLines(const std::vector<std::u16string> &lines);
    [[nodiscard]] JobError commit();

private:
    void flush();

    AtomicFile m_file;
    const CodePage &m_codePage;
    std::string m_pending; // collected here and written in large pieces
    SystemError m_failure;
    bool m_failed = false;
};
