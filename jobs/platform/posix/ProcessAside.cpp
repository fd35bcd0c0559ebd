#include "ProcessAside.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// How long a wait for a process aside goes without looking at the stop.
constexpr std::chrono::milliseconds kStopPoll{10};
// How long the flushing process waits for another flush before it ends: it
// lives through a copy's groups, not the program's life, and holds only as
// much of the program's memory as there was when it began.
constexpr std::chrono::milliseconds kFlusherIdle{1000};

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

// A request to the flushing process: flush the file sent with it.
struct Asked {
    std::uint32_t id;
};

// Its answer: the request's id, and 0 or the flush's errno.
struct Answered {
    std::uint32_t id;
    int error;
};

// A message of one request with room for one descriptor beside it.
struct FileMessage {
    explicit FileMessage(Asked &asked)
        : data{&asked, sizeof asked}
    {
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
    }
    FileMessage(const FileMessage &) = delete; // it points into itself
    FileMessage &operator=(const FileMessage &) = delete;

    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    iovec data;
    msghdr message{};
};

// Receives a descriptor, and the request it came with, on socket; -1 once
// the program has let go (or it failed).
int receiveFile(int socket, Asked &asked)
{
    FileMessage incoming(asked);
    ssize_t got;
    while ((got = ::recvmsg(socket, &incoming.message, MSG_CMSG_CLOEXEC)) < 0 && errno == EINTR) { }
    const cmsghdr *header = got == sizeof asked ? CMSG_FIRSTHDR(&incoming.message) : nullptr;
    if (!header || header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS)
        return -1;
    int file;
    std::memcpy(&file, CMSG_DATA(header), sizeof file);
    return file;
}

bool sendFile(int socket, int file, Asked asked)
{
    FileMessage outgoing(asked);
    cmsghdr *header = CMSG_FIRSTHDR(&outgoing.message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof file);
    std::memcpy(CMSG_DATA(header), &file, sizeof file);
    ssize_t sent;
    while ((sent = ::sendmsg(socket, &outgoing.message, MSG_NOSIGNAL)) < 0 && errno == EINTR) { }
    return sent == sizeof asked;
}

// The flushing process: flushes each file sent on socket and answers, until
// the program lets go or sends nothing for kFlusherIdle.
[[noreturn]] void flushWhatIsSent(int socket)
{
    leaveAllBut({&socket, 1});
    for (;;) {
        pollfd asked{socket, POLLIN, 0};
        const int polled = ::poll(&asked, 1, int(kFlusherIdle.count()));
        if (polled < 0 && errno == EINTR)
            continue;
        Asked request;
        const int file = polled > 0 ? receiveFile(socket, request) : -1;
        if (file < 0)
            break;
        const Answered answer{request.id, flushFileSystemHere(file) ? 0 : errno};
        ::close(file);
        if (::send(socket, &answer, sizeof answer, MSG_NOSIGNAL) != sizeof answer)
            break;
    }
    ::_exit(0);
}

// The program's side of the flushing process: started when first asked
// for, and again once it has ended; one flush at a time.
class Flusher {
public:
    FileSystemFlushed flush(int file, const std::stop_token &stop)
    {
        const std::lock_guard lock(m_mutex);
        // A process that has just ended (idle) reads no more: another is asked.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (m_socket < 0 && !start())
                break;
            const Asked asked{++m_asked};
            const std::optional<FileSystemFlushed> flushed
                = sendFile(m_socket, file, asked) ? awaitAnswer(asked.id, stop) : std::nullopt;
            if (flushed)
                return *flushed;
            ::close(std::exchange(m_socket, -1));
        }
        return flushFileSystemHere(file) ? FileSystemFlushed::Yes : FileSystemFlushed::No; // no process to be had
    }

private:
    bool start()
    {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
            return false;
        const bool started = forkAside([&] { flushWhatIsSent(ends[1]); });
        ::close(ends[1]);
        if (!started) {
            ::close(ends[0]);
            return false;
        }
        m_socket = ends[0];
        return true;
    }

    // The answer to request id, unless a stop comes first; nullopt when the
    // process ended without it.
    std::optional<FileSystemFlushed> awaitAnswer(std::uint32_t id, const std::stop_token &stop)
    {
        pollfd ready{m_socket, POLLIN, 0};
        while (!stop.stop_requested()) {
            const int polled = ::poll(&ready, 1, int(kStopPoll.count()));
            if (polled == 0 || (polled < 0 && errno == EINTR))
                continue;
            Answered answer;
            if (polled < 0 || ::recv(m_socket, &answer, sizeof answer, 0) != sizeof answer)
                return std::nullopt;
            if (answer.id != id)
                continue; // a stopped flush's, come late
            return answer.error == 0 ? FileSystemFlushed::Yes : FileSystemFlushed::No;
        }
        return FileSystemFlushed::Stopped;
    }

    std::mutex m_mutex;
    int m_socket = -1;
    std::uint32_t m_asked = 0; // requests sent
};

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
    // Never destroyed: a flush may still be waited for as the program ends.
    // The process ends as the program's end of its socket closes.
    static Flusher *const flusher = new Flusher;
    return flusher->flush(file, stop);
}
