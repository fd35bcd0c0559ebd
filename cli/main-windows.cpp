// kelvarn-cli on Windows: the arguments come as UTF-16 (wmain) and go on as UTF-8.
#include "CommandLine.h"

#include "platform/Unicode.h"

#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string_view>

int wmain(int argc, wchar_t *argv[])
{
    // The same bytes as on Linux: no "\r" put before each "\n".
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    // Messages and paths are written in UTF-8: a console shows them so while the program runs.
    const UINT consoleCodePage = ::GetConsoleOutputCP();
    ::SetConsoleOutputCP(CP_UTF8);
    // An exception let out of wmain would end the program by abort(), whose status 3 reads as "done with problems".
    int status = Failed;
    try {
        std::vector<std::string> arguments;
        for (int i = 1; i < argc; ++i)
            arguments.push_back(toUtf8(std::u16string_view(reinterpret_cast<const char16_t *>(argv[i]))));
        status = runCommandLine(arguments);
    } catch (const std::exception &exception) {
        status = failedUnexpectedly(exception);
    }
    if (consoleCodePage != 0)
        ::SetConsoleOutputCP(consoleCodePage);
    return status;
}
