#include "WindowArguments.h"

#include "KelvarnVersion.h"
#include "Language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdlib>

namespace {

// The window's options, described in the language installed when they are made.
struct WindowOptions {
    QCommandLineOption workDir{QStringLiteral("workdir"),
        QCoreApplication::translate("Kelvarn", "Folder of OrigTextur.txt and of the results"), QStringLiteral("DIR")};
};

// The options that the parser answers itself, on the console.
struct ConsoleOptions {
    QCommandLineOption help;
    QCommandLineOption version;
};

ConsoleOptions describe(QCommandLineParser &parser, const WindowOptions &options)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "Kelvarn", "Lists the textures that model files (*.ogf) use, or copies them, in a window."));
    ConsoleOptions console{parser.addHelpOption(), parser.addVersionOption()};
    parser.addOption(options.workDir);
    return console;
}

QStringList argumentList(int argc, char **argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    return arguments;
}

// True when the arguments ask for something Qt's parser answers on the
// console: the help (with Qt's own options too), the version.
bool asksTheConsole(int argc, char **argv)
{
    QCommandLineParser parser;
    const WindowOptions options; // untranslated, and never shown
    const ConsoleOptions console = describe(parser, options);
    // Options of QApplication's own (-platform, say) are not known yet: a failed
    // parse is told once the window's application has taken them.
    parser.parse(argumentList(argc, argv));
    return parser.isSet(console.help) || parser.isSet(QStringLiteral("help-all")) || parser.isSet(console.version);
}

} // namespace

std::optional<int> answerOnConsole(int &argc, char **argv)
{
    if (!asksTheConsole(argc, argv))
        return std::nullopt;
    QCoreApplication console(argc, argv); // needs no display
    QCoreApplication::setApplicationName(QStringLiteral("kelvarn"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kKelvarnVersion));
    installRussian(console);
    readWindowArguments(console); // answers and ends the program
    return EXIT_FAILURE; // not reached
}

WindowArguments readWindowArguments(const QCoreApplication &app)
{
    QCommandLineParser parser;
    const WindowOptions options;
    describe(parser, options);
    parser.process(app);
    return {parser.value(options.workDir)};
}
