// Kelvarn: gathers the textures that a tree of model files uses.
#include "KelvarnVersion.h"
#include "Language.h"
#include "QtPaths.h"
#include "Unit1.h"
#include "WorkFolder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDirIterator>
#include <QIcon>
#include <QStandardPaths>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <span>
#include <string_view>

namespace {

// Answered before QApplication exists, so that it works without a display.
bool asksForVersion(std::span<char *> arguments)
{
    return std::ranges::any_of(arguments.subspan(1), [](std::string_view argument) { return argument == "--version"; });
}

QIcon applicationIcon()
{
    QIcon icon;
    for (QDirIterator sizes(QStringLiteral(":/icons")); sizes.hasNext();)
        icon.addFile(sizes.next());
    return icon;
}

// The folder given with --workdir, or Kelvarn in the user's documents folder.
QString workFolder(const QCommandLineParser &arguments, const QCommandLineOption &workDir)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return toQString(chooseWorkFolder(
        WorkFolderHome::Documents, {.given = toPath(arguments.value(workDir)), .documents = toPath(documents)}));
}

} // namespace

int main(int argc, char *argv[])
{
    // Past a file size limit a write then fails and is reported, instead of the
    // signal killing the program part way.
    std::signal(SIGXFSZ, SIG_IGN);
    if (asksForVersion({argv, std::size_t(argc)})) {
        std::printf("kelvarn %s\n", kKelvarnVersion);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvarn"));
    QApplication::setApplicationVersion(QString::fromLatin1(kKelvarnVersion));
    QApplication::setWindowIcon(applicationIcon());
    QApplication::setDesktopFileName(QStringLiteral("kelvarn"));
    installRussian(app);
    QCommandLineParser arguments;
    const QCommandLineOption workDir(QStringLiteral("workdir"),
        QStringLiteral("Folder of OrigTextur.txt and of the results"), QStringLiteral("DIR"));
    arguments.addOption(workDir);
    arguments.process(app);
    TForm1 Form1(FormServices::desktop(), workFolder(arguments, workDir));
    Form1.show();
    return app.exec();
}
