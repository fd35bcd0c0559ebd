/*
 * Copies one file so that the target name appears only once its content is complete. The bytes go
 * into a randomly named temporary in the target's folder, by kernel copy or by plain reads and
 * writes, and a rename that refuses to overwrite then publishes it. A failure in copying or moving
 * unlinks the temporary. Those left by a killed process are found later by their name pattern, so
 * creation and cleanup must share the same prefix and suffix.
 */
#include "FileCopy.h"

#include "PosixFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char kTemporaryPrefix[] = ".kelvarn-";
constexpr char kTemporarySuffix[] = ".part";

bool copyWithReadWrite(int from, int to)
{
    std::vector<char> buffer(1 << 20);
    while (true) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
        // A write may take fewer bytes than asked: with got at 1000 and a first write of 600, the
        // next one sends the remaining 400 from offset 600.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer.data() + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            done += put;
        }
    }
}

// The kernel copies the bytes itself (or shares them, where the file system
// can); plain reads and writes stand in where it cannot.
bool copyContents(int from, int to)
{
    while (true) {
        // Null offsets make the call use and advance both descriptors' own positions. The loop
        // therefore needs no count, and the read/write fallback carries on from wherever the
        // kernel copy stopped.
        const ssize_t copied = ::copy_file_range(from, nullptr, to, nullptr, size_t(1) << 30, 0);
        if (copied > 0)
            continue;
        if (copied == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EBADF)
            return copyWithReadWrite(from, to);
        return false;
    }
}

// Moves temporary into place unless target exists. False with errno set on failure.
bool moveIntoPlace(const QByteArray &temporary, const QByteArray &target)
{
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without that rename: a hard link fails on an existing target too.
    if (::link(temporary.constData(), target.constData()) != 0)
        return false;
    ::unlink(temporary.constData());
    return true;
}

// Creates a new file beside target, and target's folder first when it is missing.
int createTemporaryBeside(const QString &target, QByteArray *path)
{
    const QString folderName = QFileInfo(target).absolutePath();
    const QByteArray folder = QFile::encodeName(folderName);
    bool folderMade = false;
    // Only a name collision leads to another random name; other errors return at once, apart from
    // the single retry after making the folder.
    for (int attempt = 0; attempt < 100; ++attempt) {
        *path = folder + "/" + kTemporaryPrefix + QByteArray::number(QRandomGenerator::global()->generate64(), 36)
                + kTemporarySuffix;
        const int fd = ::open(path->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == ENOENT && !folderMade) {
            folderMade = true;
            if (!QDir().mkpath(folderName))
                return -1;
            continue;
        }
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

CopyResult copyNewFile(const QString &source, const QString &target, QString *error)
{
    const auto fail = [&](const QString &why) {
        *error = QStringLiteral("Cannot copy %1 to %2: %3").arg(source, target, why);
        return CopyResult::Failed;
    };
    const QByteArray targetPath = QFile::encodeName(target);
    struct stat info;
    // lstat does not follow links, so even a dangling link at the target counts as present and is
    // left alone.
    if (::lstat(targetPath.constData(), &info) == 0)
        return CopyResult::AlreadyPresent;

    // Non-blocking, so that a FIFO put in the source's place cannot hang the job.
    Descriptor from(::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (from.get() < 0)
        return fail(systemError());
    // Checking the open descriptor rather than the path ensures that the file tested is the one
    // read.
    if (::fstat(from.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return fail(QStringLiteral("not a regular file"));

    QByteArray temporary;
    Descriptor to(createTemporaryBeside(target, &temporary));
    if (to.get() < 0)
        return fail(systemError());
    const bool written = copyContents(from.get(), to.get());
    // Taken before close, which may overwrite errno. Close runs first in the condition below, so
    // the descriptor is closed even after a failed write, and an error reported only at closing
    // still fails the copy.
    const QString writeError = systemError();
    if (!to.close() || !written) {
        ::unlink(temporary.constData());
        return fail(written ? systemError() : writeError);
    }
    if (!moveIntoPlace(temporary, targetPath)) {
        // The target can appear after the lstat above, for instance from another copy; that is no
        // failure. Both values are saved before unlink can change errno.
        const bool exists = errno == EEXIST;
        const QString moveError = systemError();
        ::unlink(temporary.constData());
        return exists ? CopyResult::AlreadyPresent : fail(moveError);
    }
    return CopyResult::Copied;
}

void removeUnfinishedCopies(const QString &folder)
{
    const QString pattern = QLatin1String(kTemporaryPrefix) + QLatin1Char('*') + QLatin1String(kTemporarySuffix);
    // The names start with a dot, so Hidden is needed to match them. Matching is by name alone:
    // run this only while no copy is writing below folder.
    QDirIterator it(folder, {pattern}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::remove(it.next());
}
