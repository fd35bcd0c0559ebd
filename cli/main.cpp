// kelvarn-cli: the list and copy actions without a window.
#include "CommandLine.h"

#include <csignal>
#include <exception>

int main(int argc, char *argv[])
{
    // Past a file size limit a write then fails and is reported, instead of the
    // signal killing the program part way.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return runCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception &exception) {
        return failedUnexpectedly(exception);
    }
}
