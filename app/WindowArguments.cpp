#include "WindowArguments.h"

#include "KelvarnVersion.h"
#include "Language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {

QString translated(const char *english)
{
    return QCoreApplication::translate("Kelvarn", english);
}

// The window's options, described in the language installed when they are made.
struct WindowOptions {
    QCommandLineOption workDir{
        QStringLiteral("workdir"), translated("Folder of OrigTextur.txt and of the results"), QStringLiteral("DIR")};
    QCommandLineOption language{QStringLiteral("lang"),
        translated("Language of the window: ru or en (by default the system's: Russian on a Russian system, English "
                   "elsewhere)"),
        QStringLiteral("LANG")};
};

// The options that the parser answers itself, on the console.
struct ConsoleOptions {
    QCommandLineOption help;
    QCommandLineOption version;
};

ConsoleOptions describe(QCommandLineParser &parser, const WindowOptions &options)
{
    parser.setApplicationDescription(
        translated("Lists the textures that model files (*.ogf) use, or copies them, in a window."));
    ConsoleOptions console{parser.addHelpOption(), parser.addVersionOption()};
    parser.addOption(options.workDir);
    parser.addOption(options.language);
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
        translated("Folder with models to start the chosen action with, as if dropped onto the window"),
        QStringLiteral("[FOLDER]"));
    return console;
}

QStringList argumentList(int argc, char **argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    return arguments;
}

// Parses arguments as far as they go: options of QApplication's own
// (-platform, say) are unknown to the window's parser, so a failed parse is
// no answer. Returns the options the parser answers itself.
ConsoleOptions parseLeniently(QCommandLineParser &parser, const WindowOptions &options, const QStringList &arguments)
{
    const ConsoleOptions console = describe(parser, options);
    parser.parse(arguments);
    return console;
}

// True when the arguments ask for something the parser answers on the
// console: the help (with Qt's own options too), the version.
bool asksTheConsole(int argc, char **argv)
{
    QCommandLineParser parser;
    const WindowOptions options; // untranslated, and never shown
    const ConsoleOptions console = parseLeniently(parser, options, argumentList(argc, argv));
    return parser.isSet(console.help) || parser.isSet(QStringLiteral("help-all")) || parser.isSet(console.version);
}

// Tells what is wrong with the arguments as Qt's parser tells its own errors, and ends the program.
[[noreturn]] void refuse(const QString &what)
{
    std::fputs(
        qPrintable(QCoreApplication::applicationName() + QStringLiteral(": ") + what + QLatin1Char('\n')), stderr);
    std::exit(EXIT_FAILURE);
}

} // namespace

Language windowLanguage(int argc, char **argv)
{
    QCommandLineParser parser;
    const WindowOptions options; // untranslated, and never shown
    parseLeniently(parser, options, argumentList(argc, argv));
    return languageNamed(parser.value(options.language).toStdString()).value_or(systemsLanguage());
}

std::optional<int> answerOnConsole(int &argc, char **argv, Language language)
{
    if (!asksTheConsole(argc, argv))
        return std::nullopt;
    QCoreApplication application(argc, argv); // needs no display
    QCoreApplication::setApplicationName(QStringLiteral("kelvarn"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kKelvarnVersion));
    installLanguage(application, language);
    QCommandLineParser parser;
    const WindowOptions options;
    const ConsoleOptions answers = parseLeniently(parser, options, QCoreApplication::arguments());
    if (parser.isSet(answers.version))
        parser.showVersion();
    parser.showHelp(EXIT_SUCCESS);
}

WindowArguments readWindowArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    const WindowOptions options;
    describe(parser, options);
    parser.process(arguments);
    const QString language = parser.value(options.language);
    if (parser.isSet(options.language) && !languageNamed(language.toStdString()))
        refuse(translated("The language %1 is not ru or en").arg(language));
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        refuse(translated("Only one folder can be given; %1 is one too many").arg(folders[1]));
    return {parser.value(options.workDir), folders.value(0)};
}
