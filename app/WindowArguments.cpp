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

// Qt's own options (QGuiApplication's, QApplication's and those of the X
// platform), which the application takes out of the arguments once it
// exists: known to the parser too, so that the window's arguments can be
// checked before any application exists, without a display. Hidden from the
// help, which tells the window's own.
void addQtsOwnOptions(QCommandLineParser &parser)
{
    const char *const withValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
        "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "session", "style", "stylesheet",
        "display", "name", "visual"};
    const char *const flags[] = {"reverse", "testability", "widgetcount", "nograb", "dograb"};
    const auto addHidden = [&parser](const char *name, const QString &valueName) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    for (const char *name : withValue)
        addHidden(name, QStringLiteral("VALUE"));
    for (const char *name : flags)
        addHidden(name, QString());
}

ConsoleOptions describe(QCommandLineParser &parser, const WindowOptions &options)
{
    // Qt's own options are single-dash words (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        translated("Lists the textures that model files (*.ogf) use, or copies them, in a window."));
    ConsoleOptions console{parser.addHelpOption(), parser.addVersionOption()};
    parser.addOption(options.workDir);
    parser.addOption(options.language);
    addQtsOwnOptions(parser);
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

// Parses arguments as far as they go: a wrong argument beside the help or the
// version is no answer. Returns the options the parser answers itself.
ConsoleOptions parseLeniently(QCommandLineParser &parser, const WindowOptions &options, const QStringList &arguments)
{
    const ConsoleOptions console = describe(parser, options);
    parser.parse(arguments);
    return console;
}

// The help, of the window's options or with Qt's own too.
bool asksForHelp(const QCommandLineParser &parser, const ConsoleOptions &console)
{
    return parser.isSet(console.help) || parser.isSet(QStringLiteral("help-all"));
}

// True when the arguments ask for something the parser answers on the
// console: the help, the version.
bool asksTheConsole(int argc, char **argv)
{
    QCommandLineParser parser;
    const WindowOptions options; // untranslated, and never shown
    const ConsoleOptions console = parseLeniently(parser, options, argumentList(argc, argv));
    return asksForHelp(parser, console) || parser.isSet(console.version);
}

// Reads arguments into parser, described already; what is wrong with them
// (in the language installed), or nothing.
std::optional<QString> wrongArguments(
    QCommandLineParser &parser, const WindowOptions &options, const QStringList &arguments)
{
    if (!parser.parse(arguments))
        return parser.errorText();
    const QString language = parser.value(options.language);
    if (parser.isSet(options.language) && !languageNamed(language.toStdString()))
        return translated("The language %1 is not ru or en").arg(language);
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return translated("Only one folder can be given; %1 is one too many").arg(folders[1]);
    return std::nullopt;
}

bool argumentsAreWrong(int argc, char **argv)
{
    QCommandLineParser parser;
    const WindowOptions options; // untranslated, and never shown
    describe(parser, options);
    return wrongArguments(parser, options, argumentList(argc, argv)).has_value();
}

// Tells what is wrong with the arguments as Qt's parser tells its own errors.
int refuse(const QString &what)
{
    std::fputs(
        qPrintable(QCoreApplication::applicationName() + QStringLiteral(": ") + what + QLatin1Char('\n')), stderr);
    return EXIT_FAILURE;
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
    if (!asksTheConsole(argc, argv) && !argumentsAreWrong(argc, argv))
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
    if (asksForHelp(parser, answers))
        parser.showHelp(EXIT_SUCCESS);
    return refuse(*wrongArguments(parser, options, QCoreApplication::arguments()));
}

WindowArguments readWindowArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    const WindowOptions options;
    describe(parser, options);
    // Told on the console before the application was made: here only as a guard.
    if (const std::optional<QString> wrong = wrongArguments(parser, options, arguments))
        std::exit(refuse(*wrong));
    return {parser.value(options.workDir), parser.positionalArguments().value(0)};
}
