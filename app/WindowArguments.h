#pragma once

#include "WindowLanguage.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the window's command line asks the window to start with.
struct WindowArguments {
    QString workDir; // --workdir; empty when not given
    QString modelsFolder; // FOLDER: the chosen action starts with it at once; empty when not given
};

// The window's language: the one --lang names, or else the system's. Read
// before any application exists, so that the help speaks it too; a wrong name
// is told by readWindowArguments.
Language windowLanguage(int argc, char **argv);

// Answers --help and --version, and a wrong argument with its message, on
// the console before any window exists, so without a display too, in
// language, whatever options of Qt's own (-platform X) stand beside them;
// then returns the program's exit status (1 for a wrong argument). Nothing
// when the arguments ask for the window.
std::optional<int> answerOnConsole(int &argc, char **argv, Language language);

// The window's arguments, read from those the application has left once it
// took its own; a wrong one (which answerOnConsole has told already) is told
// on the console and ends the program, as Qt does.
WindowArguments readWindowArguments(const QStringList &arguments);
