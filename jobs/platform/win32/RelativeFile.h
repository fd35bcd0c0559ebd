#pragma once

#include "Handle.h"
#include "platform/FileCopy.h"
#include "platform/SystemError.h"

#include <filesystem>

// How a name is opened in a folder held open: the access asked for, and the
// disposition and options of NtCreateFile (FILE_OPEN, FILE_CREATE, ...).
struct RelativeOpen {
    ACCESS_MASK access;
    ULONG disposition;
    ULONG options;
};

// Opens name in the folder open as folder, or creates it, as how says. The
// name is looked up in that very folder, whatever its path leads to by now,
// and taken as it is ("nul" names a file). Invalid with error set on failure.
[[nodiscard]] UniqueHandle openInFolder(
    HANDLE folder, const std::filesystem::path &name, const RelativeOpen &how, SystemError &error);

// Gives the open file (open with DELETE access) the name in the folder open
// as folder. With Placing::New nothing there is replaced: the rename then
// fails with ERROR_ALREADY_EXISTS.
[[nodiscard]] bool renameInto(
    HANDLE file, HANDLE folder, const std::filesystem::path &name, Placing placing, SystemError &error);

// Marks the open file (open with DELETE access) to be removed when it is
// closed: the file itself, wherever its name has been moved meanwhile.
[[nodiscard]] bool removeOnClose(HANDLE file, SystemError &error);
