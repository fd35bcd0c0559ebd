/*
 * Reads a whole file, decodes it by its byte-order mark or else the code page, and splits the text
 * into lines. readTextFile reports failures to open or read in the result's error, while textLines
 * works on bytes already in memory.
 */
#include "TextFileReader.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// A last odd byte of UTF-16 is no character and is left out.
QString decodeUtf16(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    // Clearing the lowest bit rounds the size down to even: 5 bytes decode as 4.
    return decoder.decode(bytes.first(bytes.size() & ~qsizetype(1)));
}

QString decodeText(QByteArrayView bytes, CodePage &codePage)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = utf8.decode(bytes.sliced(3));
        return utf8.hasError() ? QString() : text;
    }
    if (bytes.startsWith("\xFF\xFE"))
        return decodeUtf16(bytes.sliced(2), QStringConverter::Utf16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return decodeUtf16(bytes.sliced(2), QStringConverter::Utf16BE);
    return codePage.decode(bytes);
}

} // namespace

QStringList textLines(QByteArrayView bytes, CodePage &codePage)
{
    const QString decoded = decodeText(bytes, codePage);
    // Without a zero character indexOf gives -1, and left() then keeps the whole text.
    const QStringView text = QStringView(decoded).left(decoded.indexOf(QChar(0)));
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines.append(text.sliced(start, end - start).toString());
        // Steps over the LF of a CR LF pair, so it counts as one break: "a\r\n\nb" gives "a", ""
        // and "b".
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

TextFile readTextFile(const QString &path, CodePage &codePage)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("Cannot open %1: %2").arg(path, file.errorString())};
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before a failure, so only the error state tells a cut read
    // from a full one.
    if (file.error() != QFileDevice::NoError)
        return {{}, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString())};
    return {textLines(bytes, codePage), {}};
}
