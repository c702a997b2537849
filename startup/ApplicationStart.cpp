// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "startup/ApplicationStart.h"

#include "startup/Message.h"
#include "startup/ScaleChoice.h"
#include "startup/XServer.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace fumori {

namespace {

struct ScaleVariable {
    const char* name;
    BoundedSetting (*bound)(std::string_view);
};

constexpr ScaleVariable kScaleVariables[] = {
    {"QT_SCALE_FACTOR", boundScaleFactor},
    {"QT_SCREEN_SCALE_FACTORS", boundScreenScaleFactors},
    {"QT_FONT_DPI", boundFontDpi},
};

// Qt reads its scale only while the application object is built, and shows
// no screen before one exists: a setting that makes her too large for the
// screen comes to light only then, and is undone only by building it once
// more, at the scale that fits. The platform's own DPI and the per-screen
// factors are left out so that the global factor alone decides.
std::unique_ptr<QApplication> rebuiltAtScale(std::unique_ptr<QApplication> app, int& argc, char** argv,
                                             int scale)
{
    app.reset();
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_FONT_DPI");
    return std::make_unique<QApplication>(argc, argv);
}

// Qt paints into 15, 16, 24, 30 and 32-bit screens only.
constexpr int kLeastDepth = 15;

} // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv, int side)
{
    // The settings as given: the ones replaced, and all that are set, which
    // together may still make her too large.
    std::vector<std::string> replaced;
    std::vector<std::string> given;
    for (const ScaleVariable& variable : kScaleVariables) {
        if (!qEnvironmentVariableIsSet(variable.name))
            continue;
        const std::string value = qgetenv(variable.name).toStdString();
        given.push_back(echoed(variable.name, value));
        const BoundedSetting bounded = variable.bound(value);
        if (bounded.changed) {
            replaced.push_back(given.back());
            qputenv(variable.name, QByteArray::fromStdString(bounded.value));
        }
    }

    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    auto app = std::make_unique<QApplication>(argc, argv);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal scale = screen->devicePixelRatio();
    const DeviceSize device =
        deviceSize(screen->size().width(), screen->size().height(), scale, xScreenSizes());
    const int largest = largestScaleThatFits(device.width, device.height, side);
    // A scale of 1 fits even a screen smaller than she is: she never goes below it.
    const bool fits =
        scale == std::floor(scale) && (scale == 1 || side * scale <= std::min(device.width, device.height));
    if (fits) {
        if (!replaced.empty())
            say(scaleNotice(replaced, static_cast<int>(scale), largest));
        return app;
    }
    say(scaleNotice(replaced.empty() ? given : replaced, largest, largest));
    return rebuiltAtScale(std::move(app), argc, argv, largest);
}

std::string screenFailure()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen->depth() >= kLeastDepth)
        return {};
    const std::string display = qgetenv("DISPLAY").toStdString();
    const std::string where = display.empty() ? filled("the screen {}", {screen->name().toStdString()})
                                              : filled("the X screen on {}", {echoed("DISPLAY", display)});
    return filled("{} has {}-bit colour, on which she cannot be drawn; she needs at least {}-bit colour (run "
                  "the X server at depth 24)",
                  {where, std::to_string(screen->depth()), std::to_string(kLeastDepth)});
}

} // namespace fumori
