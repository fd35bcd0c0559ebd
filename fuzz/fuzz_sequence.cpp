// Feeds sequence files to the normaliser and the frame-name rules; checks
// that what comes out is sorted, distinct, trimmed, and never names a path
// outside the textures folder.
#include "CodePage.h"
#include "SequenceFile.h"
#include "TextFileReader.h"
#include "TextureNames.h"

#include <QCollator>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    static CodePage codePage(QStringLiteral("windows-1251"));
    static QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    const QStringList lines =
        NormalizeSequenceFile(textLines(QByteArrayView(reinterpret_cast<const char *>(bytes), qsizetype(size)), codePage));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.isEmpty() || line.front() == u' ' || line.front() == u'\t' || line.back() == u' ' || line.back() == u'\t')
            std::abort();
        if (i > 0 && collator.compare(lines[i - 1], line) >= 0)
            std::abort();
        const std::optional<QString> path = textureRelativePath(frameTextureName(line));
        if (!path || path->isEmpty()) // an empty path matches no file
            continue;
        for (QStringView part : QStringView(*path).split(u'/')) {
            if (part.isEmpty() || part == u"." || part == u".." || part.contains(u':') || part.contains(u'\\'))
                std::abort();
        }
    }
    return 0;
}
