#include "SpaceHolder.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Closes every descriptor but a and b. Only calls a forked copy of a
// threaded program may make.
void closeAllBut(int a, int b)
{
    const unsigned low = unsigned(std::min(a, b));
    const unsigned high = unsigned(std::max(a, b));
    if (low > 0)
        ::close_range(0, low - 1, 0);
    if (high > low + 1)
        ::close_range(low + 1, high - 1, 0);
    ::close_range(high + 1, ~0U, 0);
}

// The holding process: out of the terminal's process group (a Ctrl-C meant
// for the program is not its own), holding nothing of the program's but file
// and the end of letGo it reads, until letGo's other end closes.
[[noreturn]] void holdUntilLetGo(int file, int letGo)
{
    ::setsid();
    closeAllBut(file, letGo);
    for (char byte;;) {
        const ssize_t got = ::read(letGo, &byte, 1);
        if (got == 0 || (got < 0 && errno != EINTR))
            break;
    }
    ::close(file);
    ::_exit(0);
}

} // namespace

int holdAside(int file)
{
    int letGo[2];
    if (::pipe2(letGo, O_CLOEXEC) != 0)
        return -1;
    // Forked twice, so that the holder is no child of this process's to wait for.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::fork() == 0)
            holdUntilLetGo(file, letGo[0]);
        ::_exit(0);
    }
    ::close(letGo[0]);
    if (child < 0) {
        ::close(letGo[1]);
        return -1;
    }
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) { }
    return letGo[1];
}
