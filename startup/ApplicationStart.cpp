// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "ApplicationStart.h"

#include "MessageGate.h"
#include "ScaleChoice.h"

#include <QApplication>
#include <QScreen>

#include <cmath>
#include <cstdio>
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

std::string named(const char* name, const QByteArray& value)
{
    return std::string(name) + "=\"" + value.toStdString() + "\"";
}

// Qt reads its scale once, as the application starts; the platform's own
// DPI and the per-screen factors are left out so that the global factor
// alone decides.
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

std::unique_ptr<QApplication> startApplication(int& argc, char** argv, MessageGate& messages, int side)
{
    // The settings as given: the ones replaced, and all that are set, which
    // together may still make her too large.
    std::vector<std::string> replaced;
    std::vector<std::string> given;
    for (const ScaleVariable& variable : kScaleVariables) {
        if (!qEnvironmentVariableIsSet(variable.name))
            continue;
        const QByteArray value = qgetenv(variable.name);
        given.push_back(named(variable.name, value));
        const BoundedSetting bounded = variable.bound(value.toStdString());
        if (bounded.changed) {
            replaced.push_back(given.back());
            qputenv(variable.name, QByteArray::fromStdString(bounded.value));
        }
    }

    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    auto app = std::make_unique<QApplication>(argc, argv);
    messages.platformStarted();

    // Qt rounds the screen's size to whole logical pixels, so at a scale of
    // s the screen may be up to s / 2 device pixels smaller than it says:
    // where that leaves the fit in doubt, the screen is measured at scale 1.
    const qreal scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    const QSize logical = QGuiApplication::primaryScreen()->geometry().size();
    const int shorter = std::min(logical.width(), logical.height());
    const int smallest = scale == 1 ? shorter : static_cast<int>(std::floor((shorter - 0.5) * scale));
    const bool fits = scale == std::floor(scale) && (scale == 1 || smallest >= side * scale);
    int used = static_cast<int>(scale);
    if (!fits) {
        app = rebuiltAtScale(std::move(app), argc, argv, 1);
        const QSize device = QGuiApplication::primaryScreen()->geometry().size();
        used = largestScaleThatFits(device.width(), device.height(), side);
        if (used != 1)
            app = rebuiltAtScale(std::move(app), argc, argv, used);
        if (replaced.empty())
            replaced = given;
    }
    const int largest = fits ? largestScaleThatFits(smallest, smallest, side) : used;
    if (!replaced.empty() || !fits)
        std::fprintf(stderr, "%s\n", scaleNotice(replaced, used, largest).c_str());
    return app;
}

std::string screenFailure()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen->depth() >= kLeastDepth)
        return {};
    const QByteArray display = qgetenv("DISPLAY");
    const std::string where = display.isEmpty() ? "the screen " + screen->name().toStdString()
                                                : "the X screen on DISPLAY=\"" + display.toStdString() + "\"";
    return "fumori: " + where + " has " + std::to_string(screen->depth())
        + "-bit colour, on which she cannot be drawn; she needs at least " + std::to_string(kLeastDepth)
        + "-bit colour (run the X server at depth 24)";
}

} // namespace fumori
