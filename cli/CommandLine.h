#pragma once

#include <string>
#include <vector>

// How kelvarn-cli ends.
enum ExitStatus { Done = 0, Failed = 1, WrongUsage = 2, DoneWithProblems = 3 };

// Runs kelvarn-cli on its arguments (without the program's name), each in
// UTF-8 on Windows and in the system's own bytes elsewhere.
int runCommandLine(const std::vector<std::string> &arguments);

// Writes message on standard error as one line, after the program's name.
void printError(const std::string &message);
