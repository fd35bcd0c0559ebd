// Starting kelvarn-cli on POSIX: fork and exec, its output going to
// temporary files (no pipe can fill up and stall it), limits set in the child.
#include "CliRun.h"
#include "TestFiles.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const char *const kSetpriv = "/usr/bin/setpriv";

std::filesystem::path outputFile(const char *stream)
{
    return std::filesystem::temp_directory_path()
           / ("kelvarn-cli-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()) + "." + stream);
}

std::vector<std::string> commandLine(const std::vector<std::string> &args, Privileges privileges)
{
    std::vector<std::string> command;
    if (privileges == Privileges::Drop && ::geteuid() == 0)
        command = {kSetpriv, "--reuid=65534", "--regid=65534", "--clear-groups"};
    command.push_back(KELVARN_CLI);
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
    const int input = ::open("/dev/null", O_RDONLY);
    ::dup2(input, STDIN_FILENO);
    setLimit(RLIMIT_FSIZE, limits.fileSizeLimit);
    setLimit(RLIMIT_AS, limits.addressSpaceLimit);
    if (::chdir(workDir) == 0)
        ::execv(argv[0], argv);
    ::_exit(127);
}

} // namespace

struct CliProcess::Impl {
    pid_t pid = -1;
    int waitStatus = 0;
    bool ended = false;
    std::filesystem::path outPath = outputFile("out");
    std::filesystem::path errPath = outputFile("err");
    std::chrono::steady_clock::time_point deadline;
};

CliProcess::CliProcess(const std::vector<std::string> &args, const std::filesystem::path &workDir, const CliLimits &limits)
    : m_impl(std::make_unique<Impl>())
{
    std::vector<std::string> command = commandLine(args, limits.privileges);
    std::vector<char *> argv;
    for (std::string &arg : command)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int out = ::open(m_impl->outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int err = ::open(m_impl->errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    m_impl->deadline = std::chrono::steady_clock::now() + limits.timeout;
    if (out >= 0 && err >= 0) {
        m_impl->pid = ::fork();
        if (m_impl->pid == 0)
            execInChild(argv.data(), workDir.c_str(), out, err, limits);
    }
    if (out >= 0)
        ::close(out);
    if (err >= 0)
        ::close(err);
}

CliProcess::~CliProcess()
{
    if (running())
        kill();
    std::error_code ignored; // the output files are the test's scratch space
    std::filesystem::remove(m_impl->outPath, ignored);
    std::filesystem::remove(m_impl->errPath, ignored);
}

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
    m_impl->waitStatus = -1;
}

CliRun CliProcess::finish()
{
    while (running() && std::chrono::steady_clock::now() < m_impl->deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (running()) {
        kill();
        ADD_FAILURE() << "kelvarn-cli did not end in time and was killed";
    }
    CliRun run{-1, readFile(m_impl->outPath), readFile(m_impl->errPath)};
    if (m_impl->ended && m_impl->waitStatus != -1 && WIFEXITED(m_impl->waitStatus))
        run.status = WEXITSTATUS(m_impl->waitStatus);
    return run;
}

bool canDropPrivileges()
{
    return ::geteuid() != 0 || ::access(kSetpriv, X_OK) == 0;
}
