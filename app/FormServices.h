#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

// What the window asks of the desktop. Tests replace these, so no test ever
// opens a real dialog, message box, file manager or editor.
struct FormServices {
    // Lets the user pick a folder; empty when cancelled.
    std::function<QString(QWidget *parent, const QString &instruction)> chooseFolder;
    std::function<void(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text)>
        showMessage;
    // Asks a question to be answered yes or no; true for yes.
    std::function<bool(QWidget *parent, const QString &caption, const QString &text)> confirm;
    // Opens a file or folder the way the desktop opens it; false when it could not.
    std::function<bool(const QString &path)> openInShell;

    static FormServices desktop();
};
