/*
 * Builds the sentences that tell a user how a job goes and ends, from the job's error, its file
 * problems or its counts. Most text is looked up through tr at the moment of the call, so it
 * follows the translators installed by then, and paths go through native to get the platform's
 * separators. Nothing is kept between calls. The list of problems reuses the wording of a single
 * problem for its lines.
 */
#include "Wording.h"

#include "QtPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The limit holds for each kind on its own, so three kinds can give 60 problem lines besides their
// headings.
constexpr int kMaxListedProblems = 20;

QString tr(const char *text)
{
    // Every text shares the one context "Kelvarn", which the translation files must use too; a
    // text without a translation comes back as it is.
    return QCoreApplication::translate("Kelvarn", text);
}

QString native(const std::filesystem::path &path)
{
    return QDir::toNativeSeparators(toQString(path));
}

QString reason(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

namespace Wording {

QString error(const JobError &error)
{
    const QString file = native(error.file);
    switch (error.kind) {
    case JobError::Kind::None:
        return {};
    case JobError::Kind::UnknownCodePage:
        return tr("Unknown or multi-byte code page: %1").arg(QString::fromStdString(error.subject));
    case JobError::Kind::MissingFolder:
        return tr("The folder %1 does not exist").arg(file);
    case JobError::Kind::NotAFolder:
    case JobError::Kind::EmptyFolderName:
        return tr("%1 is not a folder").arg(file);
    case JobError::Kind::MissingOrigList:
        // The first line does not go through tr and reads the same in every language. The second
        // names the parent folder, because error.file is the path of the list: /w/OrigTextur.txt
        // gives /w.
        return QStringLiteral("Не найден OrigTextur.txt, работа прекращена.\n")
            + tr("It is looked for in %1; an empty file is enough to start.").arg(native(error.file.parent_path()));
    case JobError::Kind::SourceIsTarget:
        return tr("The textures folder %1 is the folder the textures are copied into; choose another one").arg(file);
    case JobError::Kind::WorkFolderBusy:
        return tr("Another Kelvarn job is working in %1; try again when it has finished").arg(file);
    case JobError::Kind::CannotRead:
        // Both values go in with one arg call, which replaces the markers in a single pass.
        // Chained calls would let a file named "a%2.ogf" swallow the reason.
        return tr("Cannot read %1: %2").arg(file, reason(error.reason));
    case JobError::Kind::CannotWrite:
        return tr("Cannot write %1: %2").arg(file, reason(error.reason));
    case JobError::Kind::FileTooLarge:
        return tr("Cannot read %1: it is larger than %2").arg(file, reason(error.reason));
    case JobError::Kind::Unexpected:
        return tr("The job failed: %1").arg(reason(error.reason));
    }
    return {};
}

QString problem(const FileProblem &problem)
{
    const QString file = native(problem.file);
    switch (problem.kind) {
    case FileProblem::Kind::UnreadableModel:
        return tr("Cannot read %1: %2").arg(file, reason(problem.reason));
    case FileProblem::Kind::UnlistableFolder:
        return tr("Cannot open the folder %1: %2").arg(file, reason(problem.reason));
    case FileProblem::Kind::FailedCopy:
        return tr("Cannot copy %1: %2").arg(file, reason(problem.reason));
    }
    return {};
}

QStringList problems(const std::vector<FileProblem> &problems)
{
    // The order here is the order of the groups in the result.
    const std::pair<FileProblem::Kind, QString> headings[]
        = {{FileProblem::Kind::UnreadableModel, tr("These model files could not be read and were skipped:")},
            {FileProblem::Kind::UnlistableFolder, tr("These folders could not be opened and were skipped:")},
            {FileProblem::Kind::FailedCopy, tr("These textures could not be copied:")}};
    QStringList lines;
    for (const auto &[kind, heading] : headings) {
        QStringList listed;
        int more = 0;
        // The whole list is walked once per heading, so problems of one kind keep their order.
        // With 25 unreadable models, 20 are listed and more ends at 5.
        for (const FileProblem &each : problems)
            if (each.kind == kind && listed.size() < kMaxListedProblems)
                listed << problem(each);
            else if (each.kind == kind)
                ++more;
        if (more > 0)
            listed << tr("… and %1 more").arg(more);
        // A kind without problems gets no heading, and no problems at all give an empty list.
        if (!listed.isEmpty())
            lines << heading << listed;
    }
    return lines;
}

QString searching()
{
    return QStringLiteral("Поиск моделей…");
}

QString reading(int position, int count)
{
    return tr("Reading models: %1 of %2").arg(position).arg(count);
}

QString listDone(const JobResult &result)
{
    return tr("%1 models read, %2 texture names; the list:").arg(result.modelCount).arg(result.textureNameCount);
}

QString copyDone(const JobResult &result)
{
    // Each arg fills the lowest marker still left, so the calls must stay in the order %1 to %6.
    return tr("%1 models read, %2 texture names; %3 files copied, %4 files already present, %5 texture names "
              "missing, %6 files failed; the textures:")
        .arg(result.modelCount)
        .arg(result.textureNameCount)
        .arg(result.copiedFiles)
        .arg(result.presentFiles)
        .arg(result.missingNames)
        .arg(result.failedFiles);
}

QString stopped()
{
    return tr("The job was stopped; nothing was written.");
}

QString failed()
{
    return tr("The job failed; see the message.");
}

QString cannotOpen(const QString &name)
{
    return tr("Could not open %1; open it yourself.").arg(name);
}

} // namespace Wording
