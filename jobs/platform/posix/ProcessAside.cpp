#include "ProcessAside.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// How long a wait for a process aside goes without looking at the stop.
constexpr std::chrono::milliseconds kStopPoll{10};

// Closes every descriptor but those of keep, in order. Only calls a forked
// copy of a threaded program may make.
void closeAllBut(std::span<const int> keep)
{
    unsigned from = 0;
    for (const int kept : keep) {
        if (unsigned(kept) > from)
            ::close_range(from, unsigned(kept) - 1, 0);
        from = unsigned(kept) + 1;
    }
    ::close_range(from, ~0U, 0);
}

// The descriptors files and pipeEnd, in order, for closeAllBut; made before
// a fork, whose copy of a threaded program may not allocate.
std::vector<int> keptAside(std::span<const int> files, int pipeEnd)
{
    std::vector<int> kept(files.begin(), files.end());
    kept.push_back(pipeEnd);
    std::sort(kept.begin(), kept.end());
    return kept;
}

// Runs work, which ends the process it runs in, in a process forked twice:
// no child of this process's to wait for. False when no process could be had.
template <typename Work>
bool forkAside(const Work &work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::fork() == 0)
            work();
        ::_exit(0);
    }
    if (child < 0)
        return false;
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) { }
    return true;
}

// Each process aside leaves the terminal's process group (a Ctrl-C meant
// for the program is not its own) and holds nothing of the program's but
// the descriptors kept.
void leaveAllBut(std::span<const int> kept)
{
    ::setsid();
    closeAllBut(kept);
}

// The holding process: the files kept held until letGo's other end closes.
[[noreturn]] void holdUntilLetGo(std::span<const int> kept, int letGo)
{
    leaveAllBut(kept);
    for (char byte;;) {
        const ssize_t got = ::read(letGo, &byte, 1);
        if (got == 0 || (got < 0 && errno != EINTR))
            break;
    }
    ::_exit(0); // its exit closes them
}

bool flushFileSystemHere(int file)
{
    return ::syncfs(file) == 0 && ::fdatasync(file) == 0;
}

// The flushing process: answers 0, or the flush's errno.
[[noreturn]] void flushAndAnswer(std::span<const int> kept, int file, int answer)
{
    leaveAllBut(kept);
    const int error = flushFileSystemHere(file) ? 0 : errno;
    [[maybe_unused]] const ssize_t told = ::write(answer, &error, sizeof error); // no one to tell if it fails
    ::_exit(0);
}

// Waits for the flushing process's answer on answer, unless a stop comes first.
FileSystemFlushed awaitAnswer(int answer, const std::stop_token &stop)
{
    pollfd ready{answer, POLLIN, 0};
    while (!stop.stop_requested()) {
        const int polled = ::poll(&ready, 1, int(kStopPoll.count()));
        if (polled == 0 || (polled < 0 && errno == EINTR))
            continue;
        int error = 0;
        // A process that ended without an answer (killed) flushed nothing known.
        if (polled < 0 || ::read(answer, &error, sizeof error) != sizeof error)
            return FileSystemFlushed::No;
        errno = error;
        return error == 0 ? FileSystemFlushed::Yes : FileSystemFlushed::No;
    }
    return FileSystemFlushed::Stopped;
}

} // namespace

int holdAside(std::span<const int> files)
{
    int letGo[2];
    if (::pipe2(letGo, O_CLOEXEC) != 0)
        return -1;
    const std::vector<int> kept = keptAside(files, letGo[0]);
    const bool started = forkAside([&] { holdUntilLetGo(kept, letGo[0]); });
    ::close(letGo[0]);
    if (!started) {
        ::close(letGo[1]);
        return -1;
    }
    return letGo[1];
}

FileSystemFlushed flushFileSystemAside(int file, const std::stop_token &stop)
{
    std::optional<FileSystemFlushed> flushed;
    int answer[2];
    if (::pipe2(answer, O_CLOEXEC) == 0) {
        const std::vector<int> kept = keptAside({&file, 1}, answer[1]);
        const bool started = forkAside([&] { flushAndAnswer(kept, file, answer[1]); });
        ::close(answer[1]); // so that a process that ends without answering is heard
        if (started)
            flushed = awaitAnswer(answer[0], stop);
        ::close(answer[0]);
    }
    if (flushed)
        return *flushed;
    return flushFileSystemHere(file) ? FileSystemFlushed::Yes : FileSystemFlushed::No; // no process to be had
}
