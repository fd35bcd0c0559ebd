#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringConverter>

// The 8-bit code page that texture names in model files and the program's
// text files are written in. Not thread-safe: give each thread its own.
class CodePage {
public:
    explicit CodePage(const QString &name);

    bool isValid() const;
    QString name() const { return m_name; }

    QString decode(QByteArrayView bytes);
    // Characters the code page cannot hold come out as "?".
    QByteArray encode(QStringView text);

    // windows-1251 everywhere but Windows, where it is the system's ANSI code page.
    static QString defaultName();

private:
    QString m_name;
    QStringDecoder m_decoder;
    QStringEncoder m_encoder;
};
