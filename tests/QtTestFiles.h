#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTest>

// Writes bytes to root/relativePath, making the folders on the way.
inline void writeFile(const QString &root, const QString &relativePath, const QByteArray &bytes)
{
    const QString path = root + QLatin1Char('/') + relativePath;
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Model file bytes naming the given textures the way real models do: each
// name zero-terminated and followed by a "models\..." string.
inline QByteArray modelNaming(const QList<QByteArray> &textures)
{
    QByteArray bytes("OGF\x04\x00\x01", 6);
    for (const QByteArray &texture : textures)
        bytes += QByteArray("\x10\x00", 2) + texture + QByteArray("\0models\\model_def_lplanes\0", 26);
    return bytes + QByteArray("\xff\xfe\0\0", 4);
}
