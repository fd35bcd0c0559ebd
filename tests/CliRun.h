#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <sys/resource.h>
#include <unistd.h>

// How a run of kelvarn-cli ended.
struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

struct CliLimits {
    bool dropPrivileges = false; // as root, run as "nobody" so that file permissions hold
    rlim_t fileSizeLimit = 0;    // the largest file it may write; 0: no limit
};

// Runs kelvarn-cli (KELVARN_CLI) in workDir and waits for it.
inline CliRun runCli(const QStringList &args, const QString &workDir, CliLimits limits = {})
{
    QProcess process;
    process.setWorkingDirectory(workDir);
    if (limits.fileSizeLimit > 0)
        process.setChildProcessModifier([size = limits.fileSizeLimit] {
            const rlimit limit{size, size};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    if (limits.dropPrivileges && geteuid() == 0)
        process.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", KELVARN_CLI} + args);
    else
        process.start(KELVARN_CLI, args);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
