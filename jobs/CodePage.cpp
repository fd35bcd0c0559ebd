#include "CodePage.h"

CodePage::CodePage(const QString &name)
    : m_name(name)
    , m_decoder(name.toLatin1().constData(), QStringConverter::Flag::Stateless)
    , m_encoder(name.toLatin1().constData(), QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInvalidToNull)
{
}

bool CodePage::isValid() const
{
    return m_decoder.isValid() && m_encoder.isValid();
}

QString CodePage::decode(QByteArrayView bytes)
{
    return m_decoder.decode(bytes);
}

QByteArray CodePage::encode(QStringView text)
{
    // Our texts never hold U+0000, so every zero byte stands for a character
    // the code page lacks.
    QByteArray bytes = m_encoder.encode(text);
    bytes.replace('\0', '?');
    return bytes;
}

QString CodePage::defaultName()
{
#ifdef Q_OS_WIN
    return QString::fromLatin1(QStringConverter::nameForEncoding(QStringConverter::System));
#else
    return QStringLiteral("windows-1251");
#endif
}
