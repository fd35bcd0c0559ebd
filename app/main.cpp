// Kelvarn: gathers the textures that a tree of model files uses.
#include "Unit1.h"

#include <QApplication>
#include <csignal>

int main(int argc, char *argv[])
{
    // Past a file size limit a write then fails and is reported, instead of the
    // signal killing the program part way.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvarn"));
    TForm1 Form1;
    Form1.show();
    return app.exec();
}
