/*
 * Fills the table of desktop services with Qt's own dialogs and URL opener. The dialogs are modal,
 * so their calls return only once the user has closed them.
 */
#include "FormServices.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

FormServices FormServices::desktop()
{
    FormServices services;
    services.chooseFolder = [](QWidget *parent, const QString &instruction) {
        // Cancelling gives an empty string.
        return QFileDialog::getExistingDirectory(parent, instruction, QString(), QFileDialog::ShowDirsOnly);
    };
    services.showMessage = [](QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text) {
        QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
        box.exec();
    };
    services.confirm = [](QWidget *parent, const QString &caption, const QString &text) {
        // No is the default button, so pressing Enter at once answers false.
        return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    };
    services.openInShell = [](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    return services;
}
