/*
 * Finds the running executable's folder through /proc, falling back to the current folder.
 */
#include "platform/ProgramFolder.h"

#include <system_error>

std::filesystem::path programFolder()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : executable.parent_path();
}
