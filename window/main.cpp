/*
 * Checks for a display, sets up Qt, loads the pictures and runs the window's event loop; a missing
 * display or a rejected picture ends it with a message on stderr.
 */
#include "Form1.h"
#include "FrameStore.h"

#include <QApplication>

#include <cstdio>
#include <optional>
#include <cstdlib>

namespace {

// A variable set to an empty string counts as unset. Asked before QApplication is built, because
// Qt aborts the process when no platform plug-in can start.
bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char* argv[])
{
    if (!hasDisplay()) {
        std::fputs("fumori: no display found (DISPLAY and WAYLAND_DISPLAY are unset)\n", stderr);
        return EXIT_FAILURE;
    }

    // Qt sees the program's name only, so no argument can pick a platform
    // or load a plug-in: the mascot takes no command line.
    char fallbackName[] = "fumori";
    // QApplication keeps a reference to this count, so it must outlive app.
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};

    // Qt needs this policy before the application object exists.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QGuiApplication::setDesktopFileName(QStringLiteral("fumori"));
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("fumori"));

    std::optional<fumori::FrameStore> frames;
    try {
        frames = fumori::FrameStore::load();
    } catch (const fumori::FrameStoreError& e) {
        std::fprintf(stderr, "fumori: %s\n", e.what());
        return EXIT_FAILURE;
    }

    fumori::Form1 form(*frames);
    form.show();
    form.startTimers();
    return QApplication::exec();
}
