// kelvarn-cli: the list and copy actions without a window.
#include "CommandLine.h"

#include <csignal>
#include <exception>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A standard descriptor the program was started without is taken by
// /dev/null opened for reading only: no file the job opens can take its
// number and receive what is printed, and a write to it fails and is told.
void holdClosedStandardDescriptors()
{
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (::fcntl(fd, F_GETFD) == -1)
            ::open("/dev/null", O_RDONLY); // takes the lowest free number: fd
}

} // namespace

int main(int argc, char *argv[])
{
    holdClosedStandardDescriptors();
    // Past a file size limit a write then fails and is reported, instead of the
    // signal killing the program part way. So does a write to a pipe whose
    // reader is gone: the job then stops and cleans up after itself.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return runCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception &exception) {
        return failedUnexpectedly(exception);
    }
}
