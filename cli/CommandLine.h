#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

// How kelvarn-cli ends. ClosedOutput: standard output was a pipe whose reader
// went away (the status the shell gives a program SIGPIPE ended).
enum ExitStatus { Done = 0, Failed = 1, WrongUsage = 2, DoneWithProblems = 3, ClosedOutput = 141 };

// Runs kelvarn-cli on its arguments (without the program's name), each in
// UTF-8 on Windows and in the system's own bytes elsewhere.
int runCommandLine(const std::vector<std::string> &arguments);

// Ends the program after an exception nothing else caught (out of memory,
// say): says so on standard error as far as it can, and gives the status.
int failedUnexpectedly(const std::exception &exception) noexcept;

// Writes text on standard error as far as it can: when that fails there is
// nowhere left to tell it, and the exit status still tells how it went.
void printOnStandardError(std::string_view text) noexcept;

// Writes message on standard error as one line, after the program's name.
void printError(const std::string &message);
