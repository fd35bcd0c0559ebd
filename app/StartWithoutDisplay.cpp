#include "StartWithoutDisplay.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt's handler takes no context: the state of the one guard alive.
QtMessageHandler g_qtsHandler = nullptr;
Translation g_translation;

void endOnFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_qtsHandler(type, context, message);
    if (type != QtFatalMsg)
        return;
    const std::string line = Wording(g_translation)
                                 .text("Cannot show the window without a display; kelvarn-cli "
                                       "does the same work without one");
    std::fprintf(stderr, "kelvarn: %s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE); // Qt's state is broken: nothing more of it is run
}

} // namespace

StartWithoutDisplay::StartWithoutDisplay(Translation translation)
{
    g_translation = std::move(translation);
    g_qtsHandler = qInstallMessageHandler(endOnFatal);
}

StartWithoutDisplay::~StartWithoutDisplay()
{
    qInstallMessageHandler(g_qtsHandler);
}
