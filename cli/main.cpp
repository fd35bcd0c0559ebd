// kelvarn-cli: the list and copy actions without a window.
#include "CodePage.h"
#include "CopyTextures.h"
#include "KelvarnVersion.h"
#include "ListTextures.h"
#include "TerminalJobForm.h"
#include "clltr.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <cstdio>

namespace {

enum ExitStatus { Done = 0, Failed = 1, WrongUsage = 2, DoneWithProblems = 3 };

void printError(const QString &message)
{
    std::fprintf(stderr, "kelvarn-cli: %s\n", qPrintable(message));
}

int wrongUsage(const QCommandLineParser &parser, const QString &message)
{
    printError(message);
    std::fputs(qPrintable(parser.helpText()), stderr);
    return WrongUsage;
}

void printListSummary(const JobResult &result)
{
    std::printf("%d models read, %d texture names, written to %s\n", result.modelCount, result.textureNameCount,
                qPrintable(QDir::toNativeSeparators(result.outputFile)));
}

void printCopySummary(const JobResult &result)
{
    std::printf("%d models read, %d texture names; %d files copied, %d already present, %d missing, %d failed\n",
                result.modelCount, result.textureNameCount, result.copiedFiles, result.presentFiles,
                result.missingTextures, int(result.failedCopies.size()));
}

int finish(const JobResult &result, void (*printSummary)(const JobResult &))
{
    for (const QString &problem : result.unreadableModels + result.failedCopies)
        printError(problem);
    if (!result.error.isEmpty()) {
        printError(result.error);
        return Failed;
    }
    printSummary(result);
    return result.unreadableModels.isEmpty() && result.failedCopies.isEmpty() ? Done : DoneWithProblems;
}

QString workFolderError(const QString &workDir)
{
    return QFileInfo(workDir).isDir() ? QString() : QStringLiteral("Work folder %1 is not a folder").arg(workDir);
}

} // namespace

int main(int argc, char *argv[])
{
    // Past a file size limit a write then fails and is reported, instead of the
    // signal killing the program part way.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelvarn-cli"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kKelvarnVersion));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Lists the textures that model files (*.ogf) use, or copies them.\n"
        "  kelvarn-cli list MODELS_DIR [--workdir DIR] [--codepage NAME]\n"
        "  kelvarn-cli copy MODELS_DIR TEXTURES_DIR [--bump] [--workdir DIR] [--codepage NAME]"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("list or copy"));
    parser.addPositionalArgument(QStringLiteral("MODELS_DIR"), QStringLiteral("Folder searched for model files"));
    parser.addPositionalArgument(QStringLiteral("TEXTURES_DIR"), QStringLiteral("Folder the textures are copied from (copy)"));
    const QCommandLineOption workDirOption(QStringLiteral("workdir"),
        QStringLiteral("Folder of Spisok_Textur.txt, OrigTextur.txt, No_Textur.txt and textures/ (default: current folder)"),
        QStringLiteral("DIR"), QDir::currentPath());
    const QCommandLineOption codePageOption(QStringLiteral("codepage"),
        QStringLiteral("8-bit code page of texture names and text files (default: %1)").arg(CodePage::defaultName()),
        QStringLiteral("NAME"), CodePage::defaultName());
    const QCommandLineOption bumpOption(QStringLiteral("bump"), QStringLiteral("Also copy the bump-map variants (copy)"));
    parser.addOptions({workDirOption, codePageOption, bumpOption});

    if (!parser.parse(QCoreApplication::arguments()))
        return wrongUsage(parser, parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return Done;
    }
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    const QStringList args = parser.positionalArguments();
    const QString command = args.value(0);
    const qsizetype expected = command == QLatin1String("list") ? 2 : command == QLatin1String("copy") ? 3 : -1;
    if (expected < 0)
        return wrongUsage(parser, QStringLiteral("Unknown command \"%1\"; use list or copy").arg(command));
    if (args.size() != expected)
        return wrongUsage(parser, QStringLiteral("%1 takes %2 folder(s)").arg(command).arg(expected - 1));
    if (command == QLatin1String("list") && parser.isSet(bumpOption))
        return wrongUsage(parser, QStringLiteral("--bump goes with copy"));

    const QString workDir = parser.value(workDirOption);
    if (const QString error = workFolderError(workDir); !error.isEmpty()) {
        printError(error);
        return Failed;
    }
    clltr job = newJobRecord(QDir(workDir).absolutePath(), parser.value(codePageOption));
    job.ModelsDir = QDir(args[1]).absolutePath();
    TerminalJobForm form;
    if (command == QLatin1String("copy")) {
        if (const QString message = missingOrigListMessage(job); !message.isEmpty()) {
            printError(message);
            return Failed;
        }
        job.SourceTexturesDir = QDir(args[2]).absolutePath();
        if (const QString error = copyFoldersError(job); !error.isEmpty()) {
            printError(error);
            return Failed;
        }
        form.setBumpChecked(parser.isSet(bumpOption));
        return finish(CopyTextures(form, job), printCopySummary);
    }
    return finish(ListTextures(form, job), printListSummary);
}
