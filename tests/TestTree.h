#pragma once

#include "JobForm.h"

#include <QByteArray>
#include <QDirIterator>
#include <QMap>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>
#include <functional>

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

// A form that remembers what a job did to it.
class RecordingForm : public JobForm {
public:
    void lockControls() override { ++locks; locked = true; }
    void unlockControls() override { locked = false; }
    void setProgressRange(int minimum, int maximum) override { rangeMin = minimum; rangeMax = maximum; }
    void setProgressPosition(int position) override { positions.append(position); }
    bool bumpChecked() const override { return bump; }
    void openInShell(const QString &path) override { opened.append(path); }

    int locks = 0;
    bool locked = false;
    bool bump = false;
    int rangeMin = -1;
    int rangeMax = -1;
    QList<int> positions;
    QStringList opened;
};

// A form that lets the test act once the models are found, before any is read.
class SteppingForm : public RecordingForm {
public:
    std::function<void()> afterModelsFound;
    void setProgressRange(int minimum, int maximum) override
    {
        RecordingForm::setProgressRange(minimum, maximum);
        if (afterModelsFound)
            afterModelsFound();
    }
};

// Every file below root (hidden ones too) by relative path, with its bytes.
inline QMap<QString, QByteArray> filesBelow(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path.mid(root.size() + 1), QFileInfo(path).isFile() ? readFile(path) : QByteArray("<special>"));
    }
    return files;
}
