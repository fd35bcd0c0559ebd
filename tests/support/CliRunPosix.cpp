// Starting kelvarn-cli on POSIX: fork and exec, limits set in the child, its
// output read through pipes by a thread each (so no pipe fills up and
// stalls it, and a file size limit does not cut its messages).
#include "CliRun.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

// A full path, because execv does not search PATH.
const char *const kSetpriv = "/usr/bin/setpriv";

// What comes out of the read end of a pipe, until it closes or upTo bytes came.
void readAll(int fd, std::string &into, std::optional<std::size_t> upTo)
{
    char buffer[65536];
    // The limit is checked between reads, so more than upTo may be collected: with 10, the first
    // read can still bring 65536 bytes. A read interrupted by a signal is tried again.
    while (!upTo || into.size() < *upTo) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0)
            into.append(buffer, std::size_t(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    ::close(fd);
}

// Leaves -1 behind, by which the constructor knows to start no reader for this pipe.
void closeReadEnd(int &fd)
{
    ::close(std::exchange(fd, -1));
}

// setpriv changes the ids and then executes the program in the same process, so the pid to wait
// for and to signal stays the same.
std::vector<std::string> commandLine(const std::vector<std::string> &args, Privileges privileges)
{
    std::vector<std::string> command;
    if (privileges == Privileges::Drop && ::geteuid() == 0)
        command = {kSetpriv, "--reuid=65534", "--regid=65534", "--clear-groups"};
    command.push_back(kCliProgram);
    command.insert(command.end(), args.begin(), args.end());
    return command;
}

void setLimit(int resource, std::uint64_t size)
{
    const rlimit limit{rlim_t(size), rlim_t(size)};
    if (size > 0)
        ::setrlimit(resource, &limit);
}

// In the child: only async-signal-safe calls until exec.
[[noreturn]] void execInChild(char *const *argv, const char *workDir, int out, int err, const CliLimits &limits)
{
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    // Reading standard input gives end of file at once instead of waiting on the test's terminal.
    const int input = ::open("/dev/null", O_RDONLY);
    ::dup2(input, STDIN_FILENO);
    setLimit(RLIMIT_FSIZE, limits.fileSizeLimit);
    setLimit(RLIMIT_AS, limits.addressSpaceLimit);
    if (limits.creationMask >= 0)
        ::umask(mode_t(limits.creationMask));
    // When the folder cannot be entered or the program not executed, the child exits with 127, and
    // finish() reports that as its status.
    if (::chdir(workDir) == 0)
        ::execv(argv[0], argv);
    ::_exit(127);
}

} // namespace

struct CliProcess::Impl {
    pid_t pid = -1;
    int waitStatus = 0;
    bool ended = false;
    std::string out;
    std::string err;
    // The readers are declared after the strings they fill, so they are joined before those are
    // destroyed.
    std::jthread outReader;
    std::jthread errReader;
    std::chrono::steady_clock::time_point deadline;
};

CliProcess::CliProcess(
    const std::vector<std::string> &args, const std::filesystem::path &workDir, const CliLimits &limits)
    : m_impl(std::make_unique<Impl>())
{
    // Built before the fork, as the child must not allocate. argv points into command's strings,
    // so command has to stay unchanged until then.
    std::vector<std::string> command = commandLine(args, limits.privileges);
    std::vector<char *> argv;
    for (std::string &arg : command)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    m_impl->deadline = std::chrono::steady_clock::now() + limits.timeout;
    // With O_CLOEXEC the pipes' own descriptors close at exec, and the program keeps only the
    // copies dup2 made as its output and error.
    if (::pipe2(out, O_CLOEXEC) == 0 && ::pipe2(err, O_CLOEXEC) == 0) {
        if (limits.out == OutputTo::FullDevice) {
            ::close(std::exchange(out[1], ::open("/dev/full", O_WRONLY | O_CLOEXEC)));
            closeReadEnd(out[0]);
        }
        if (limits.outReadUpTo == 0u)
            closeReadEnd(out[0]);
        if (limits.errReadUpTo == 0u)
            closeReadEnd(err[0]);
        m_impl->pid = ::fork();
        if (m_impl->pid == 0)
            execInChild(argv.data(), workDir.c_str(), out[1], err[1], limits);
    }
    // The test must give up its write ends: while one is open, the readers see no end of file and
    // finish() would wait for them forever.
    for (int fd : {out[1], err[1]})
        if (fd >= 0)
            ::close(fd);
    if (out[0] >= 0)
        m_impl->outReader
            = std::jthread([fd = out[0], this, upTo = limits.outReadUpTo] { readAll(fd, m_impl->out, upTo); });
    if (err[0] >= 0)
        m_impl->errReader
            = std::jthread([fd = err[0], this, upTo = limits.errReadUpTo] { readAll(fd, m_impl->err, upTo); });
}

// Ending the program first closes its ends of the pipes, so that the readers joined with Impl can
// come to their end.
CliProcess::~CliProcess()
{
    if (running())
        kill();
}

// Also collects the exit status. After that the pid may be given to another process, so kill() and
// sendSignal() ask here before they signal it.
bool CliProcess::running()
{
    if (m_impl->pid <= 0 || m_impl->ended)
        return false;
    m_impl->ended = ::waitpid(m_impl->pid, &m_impl->waitStatus, WNOHANG) == m_impl->pid;
    return !m_impl->ended;
}

void CliProcess::kill()
{
    if (!running())
        return;
    ::kill(m_impl->pid, SIGKILL);
    m_impl->ended = ::waitpid(m_impl->pid, &m_impl->waitStatus, 0) == m_impl->pid;
    // Marks a run that was killed here, for which finish() leaves the status at -1.
    m_impl->waitStatus = -1;
}

void CliProcess::sendSignal(int signal)
{
    if (running())
        ::kill(m_impl->pid, signal);
}

CliRun CliProcess::finish()
{
    while (running() && std::chrono::steady_clock::now() < m_impl->deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (running()) {
        kill();
        ADD_FAILURE() << "kelvarn-cli did not end in time and was killed";
    }
    // The program may have ended with output still in the pipes; out and err are complete, and
    // free to read from this thread, only after the joins.
    if (m_impl->outReader.joinable())
        m_impl->outReader.join();
    if (m_impl->errReader.joinable())
        m_impl->errReader.join();
    CliRun run{-1, m_impl->out, m_impl->err};
    // An exit with 3 gives 3; a program ended by a signal has no exit status and keeps -1.
    if (m_impl->ended && m_impl->waitStatus != -1 && WIFEXITED(m_impl->waitStatus))
        run.status = WEXITSTATUS(m_impl->waitStatus);
    return run;
}

bool canDropPrivileges()
{
    return ::geteuid() != 0 || ::access(kSetpriv, X_OK) == 0;
}
