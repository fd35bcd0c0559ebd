// Kelvarn: gathers the textures that a tree of model files uses.
#include "Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvarn"));
    TForm1 Form1;
    Form1.show();
    return app.exec();
}
