/*
 * Switches the application to Russian on request, and tells the system's language. installLanguage
 * must run before texts are fetched, since qtTranslation's function looks each one up when it is
 * called.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void installLanguage(QCoreApplication &app, Language language)
{
    if (language != Language::Russian)
        return;
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(russian);
    auto *qt = new QTranslator(&app);
    if (qt->load(
            russian, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    // Installed last and so searched first. A translator whose file fails to load is not
    // installed, and its texts stay in English.
    auto *own = new QTranslator(&app);
    if (own->load(QStringLiteral(":/i18n/kelvarn_ru.qm")))
        QCoreApplication::installTranslator(own);
}

Language systemsLanguage()
{
    return systemLanguage(QLocale::system().name().toStdString());
}

Translation qtTranslation()
{
    return [](const char *english) { return QCoreApplication::translate("Kelvarn", english).toStdString(); };
}
