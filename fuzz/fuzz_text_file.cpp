// Reads any bytes as a text file (byte-order marks, odd UTF-16 lengths,
// malformed UTF-8, zero characters); lines never hold a line break or a zero.
#include "CodePage.h"
#include "TextFileReader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    static CodePage codePage(QStringLiteral("windows-1251"));
    const QStringList lines = textLines(QByteArrayView(reinterpret_cast<const char *>(bytes), qsizetype(size)), codePage);
    for (const QString &line : lines) {
        if (line.contains(u'\r') || line.contains(u'\n') || line.contains(QChar(0)))
            std::abort();
    }
    return 0;
}
