/*
 * Converts paths between Qt and the standard library, through wide strings on Windows and Qt's
 * file name encoding elsewhere, the forms std::filesystem keeps on each.
 */
#pragma once

#include <QFile>
#include <QString>
#include <filesystem>
#include <string>

// A path the user chose, in the system's own form.
inline std::filesystem::path toPath(const QString &path)
{
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

inline QString toQString(const std::filesystem::path &path)
{
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}
