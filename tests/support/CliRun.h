#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// How a run of kelvarn-cli ended. status is -1 when it did not end by itself
// in time (it is then killed) or could not be started.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

enum class Privileges { Keep, Drop }; // Drop: as root, run as "nobody" so that file permissions hold

// Where a run's standard output goes (POSIX): a pipe the test reads, or
// /dev/full, where every write fails for want of room.
enum class OutputTo { Pipe, FullDevice };

struct CliLimits {
    Privileges privileges = Privileges::Keep;
    std::uint64_t fileSizeLimit = 0; // the largest file it may write; 0: no limit
    std::uint64_t addressSpaceLimit = 0; // the memory it may map; 0: no limit
    std::chrono::seconds timeout{120};
    int creationMask = -1; // the umask it runs with (POSIX); -1: the test's own
    OutputTo out = OutputTo::Pipe;
    // Once it has read this many bytes of standard output (error), the test
    // closes its end of the pipe; 0: before the program starts (POSIX); none: reads to the end.
    std::optional<std::size_t> outReadUpTo = std::nullopt;
    std::optional<std::size_t> errReadUpTo = std::nullopt;
};

// The path of kelvarn-cli, the program built with the tests.
extern const char *const kCliProgram;

// kelvarn-cli (the program built with the tests) started in workDir; its
// standard output and error are collected. The platform's way of starting
// and ending a program lives in one file per platform.
class CliProcess {
public:
    CliProcess(const std::vector<std::string> &args, const std::filesystem::path &workDir, const CliLimits &limits);
    ~CliProcess();
    CliProcess(const CliProcess &) = delete;
    CliProcess &operator=(const CliProcess &) = delete;

    bool running();
    void kill();
#ifndef _WIN32
    // Sends it a POSIX signal.
    void sendSignal(int signal);
#endif
    // Waits until it ends (killing it after limits.timeout) and tells how it went.
    CliRun finish();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Runs kelvarn-cli in workDir and waits for it.
inline CliRun runCli(
    const std::vector<std::string> &args, const std::filesystem::path &workDir, const CliLimits &limits = {})
{
    return CliProcess(args, workDir, limits).finish();
}

// True when the tests can make a run of the program lose the permissions
// the test's own user has (not root, or root with setpriv at hand).
bool canDropPrivileges();
