// Kelvarn: gathers the textures that a tree of model files uses.
#include "Language.h"
#include "QtPaths.h"
#include "StartWithoutDisplay.h"
#include "Unit1.h"
#include "WindowArguments.h"
#include "WorkFolder.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QStandardPaths>
#include <csignal>

namespace {

QIcon applicationIcon()
{
    QIcon icon;
    for (QDirIterator sizes(QStringLiteral(":/icons")); sizes.hasNext();)
        icon.addFile(sizes.next());
    return icon;
}

// The folder given with --workdir, or Kelvarn in the user's documents folder.
QString workFolder(const WindowArguments &arguments)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return toQString(chooseWorkFolder(
        WorkFolderHome::Documents, {.given = toPath(arguments.workDir), .documents = toPath(documents)}));
}

} // namespace

int main(int argc, char *argv[])
{
    // Past a file size limit a write then fails and is reported, instead of the
    // signal killing the program part way.
    std::signal(SIGXFSZ, SIG_IGN);
    const Language language = windowLanguage(argc, argv);
    if (const std::optional<int> status = answerOnConsole(argc, argv, language))
        return *status;
    // No display to start on ends the program with its message and status 1, not an abort.
    std::optional<StartWithoutDisplay> withoutDisplay(std::in_place, translationInto(language));
    QApplication app(argc, argv);
    withoutDisplay.reset();
    QApplication::setApplicationName(QStringLiteral("Kelvarn"));
    QApplication::setWindowIcon(applicationIcon());
    QApplication::setDesktopFileName(QStringLiteral("kelvarn"));
    installLanguage(app, language);
    const WindowArguments arguments = readWindowArguments(QApplication::arguments());
    TForm1 Form1(FormServices::desktop(), workFolder(arguments));
    Form1.show();
    if (!arguments.modelsFolder.isEmpty())
        Form1.runOnFolder(toPath(arguments.modelsFolder));
    return app.exec();
}
