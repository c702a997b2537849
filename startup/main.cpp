// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/Accessibility.h"
#include "form/Form1.h"
#include "form/FrameStore.h"
#include "identity/Identity.h"
#include "qtlayout/CarriedFaces.h"
#include "qtlayout/GothicFont.h"
#include "startup/ApplicationStart.h"
#include "startup/Message.h"
#include "startup/MessageGate.h"
#include "startup/PlatformChoice.h"
#include "startup/PlatformPlugin.h"
#include "startup/XServer.h"

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

// Only X11 and Wayland sessions can be without a display; Windows and macOS
// always have their own.
bool hasDisplay()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    if (!hasDisplay()) {
        fumori::say("no display found (DISPLAY and WAYLAND_DISPLAY are unset)");
        return EXIT_FAILURE;
    }

    // Qt sees the program's name only, so no argument can pick a platform
    // or load a plug-in: the mascot takes no command line.
    if (argc > 1)
        fumori::say("takes no command line; ignoring the arguments");
    std::string fallbackName(fumori::kCommandName);
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName.data(), nullptr};

    // A Wayland compositor does not let the window place itself, so the
    // drag needs XWayland where there is one; the user's own
    // QT_QPA_PLATFORM is left alone.
    fumori::SessionEnvironment session{
        qEnvironmentVariable("QT_QPA_PLATFORM").toStdString(),
        qEnvironmentVariable("WAYLAND_DISPLAY").toStdString(),
        qEnvironmentVariable("XDG_SESSION_TYPE").toStdString(),
        qEnvironmentVariable("DISPLAY").toStdString(),
    };
    const fumori::PlatformChoice platform = fumori::choosePlatform(session);
    if (!platform.platform.empty()) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform.platform));
        session.qtQpaPlatform = platform.platform;
    }

    // On X11 every flush through shared memory waits for the server's
    // answer, which wakes the toolkit's event thread and then this one: for
    // the few hundred pixels a blink changes, sending them down the socket
    // is both cheaper and wake-free. A user's own setting stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");

    // Her desktop entry is named after her command.
    const QString commandName = QString::fromUtf8(fumori::kCommandName);
    QGuiApplication::setDesktopFileName(commandName);
    const auto failure = [&session] {
        return fumori::platformFailure(
            session, [](const std::string& display) { return fumori::xScreen(display).missing; });
    };
    if (!fumori::platformPluginLoads(session.qtQpaPlatform)) {
        fumori::say(failure());
        return EXIT_FAILURE;
    }
    fumori::MessageGate messages(failure);
    const std::unique_ptr<QApplication> app = fumori::startApplication(qtArgc, qtArgv, session);
    if (!app)
        return EXIT_FAILURE;
    QApplication::setApplicationName(commandName);
    fumori::addCarriedFaces(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    if (const QString notice = fumori::missingFacesNotice(); !notice.isEmpty())
        fumori::say(notice.toStdString());
    fumori::installAccessibility();

    std::optional<fumori::FrameStore> frames;
    try {
        frames = fumori::FrameStore::load();
    } catch (const fumori::FrameStoreError& e) {
        fumori::say(e.what());
        return EXIT_FAILURE;
    }

    messages.started();
    fumori::Form1 form(*frames, fumori::dragStyleFor(QGuiApplication::platformName().toStdString()));
    QObject::connect(&form, &fumori::Form1::windowDestroyed,
                     [] { fumori::say("her window was destroyed by another program; she ends"); });
    form.show();
    form.startTimers();
    return QApplication::exec();
}
