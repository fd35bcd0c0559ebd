#pragma once

#include <QString>
#include <optional>

class QCoreApplication;

// What the window's command line asks the window to start with.
struct WindowArguments {
    QString workDir; // --workdir; empty when not given
};

// Answers --help and --version on the console before any window exists, so
// without a display too, in the window's language; then returns the program's
// exit status. Nothing when the arguments ask for the window.
std::optional<int> answerOnConsole(int &argc, char **argv);

// The window's arguments, read once app has taken its own; a wrong one is told
// on the console and ends the program, as Qt does.
WindowArguments readWindowArguments(const QCoreApplication &app);
