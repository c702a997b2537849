// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "startup/ApplicationStart.h"

#include "startup/Message.h"
#include "startup/ScaleChoice.h"
#include "startup/WaylandServer.h"
#include "startup/XServer.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace fumori {

namespace {

struct ScaleVariable {
    const char* name;
    BoundedSetting (*bound)(std::string_view);
    // The global factor multiplies the screen's, which either of the
    // others chooses.
    bool global;
};

constexpr ScaleVariable kScaleVariables[] = {
    {"QT_SCALE_FACTOR", boundScaleFactor, true},
    {"QT_SCREEN_SCALE_FACTORS", boundScreenScaleFactors, false},
    {"QT_FONT_DPI", boundFontDpi, false},
};

// The most her scale may be on the screen she opens on, as the toolkit
// counts it, and the part of it the platform gives by itself (a Wayland
// output's own scale), which multiplies the toolkit's factor.
struct ScaleBound {
    int largest;
    int native;
};

// The toolkit reads its scale as the application object is built, before
// it shows a screen, and never again: the bound is known beforehand from
// the server of the platform the toolkit tries first, asked on a connection
// of her own. An X server tells its screen's size as the connection opens,
// a Wayland compositor its first output's in two round trips.
std::optional<ScaleBound> knownScaleBound(const SessionEnvironment& session)
{
    const std::string_view platform = session.qtQpaPlatform;
    const auto fitting = [](DeviceSize size) {
        return largestScaleThatFits(size.width, size.height, kWindowPixels);
    };
    if (platform.starts_with("wayland")) {
        if (const std::optional<WaylandOutput> output = waylandOutput(session.waylandDisplay))
            return ScaleBound{fitting(output->size), output->scale};
    } else if (!session.display.empty() && (platform.empty() || platform.starts_with("xcb"))) {
        if (const std::optional<DeviceSize> size = xScreen(session.display).size)
            return ScaleBound{fitting(*size), 1};
    }
    return std::nullopt;
}

// Qt paints into 15, 16, 24, 30 and 32-bit screens only.
constexpr int kLeastDepth = 15;

// Empty where the primary screen can show her at the scale the toolkit
// took; otherwise what to say. An X server of 256 colours or fewer gives Qt
// no way to paint at all: her window would stay one blank colour.
std::string screenFailure(const QScreen* screen, int scale, const std::vector<std::string>& given)
{
    if (screen->depth() < kLeastDepth) {
        const std::string display = qgetenv("DISPLAY").toStdString();
        const std::string where = display.empty()
            ? filled("the screen {}", {screen->name().toStdString()})
            : filled("the X screen on {}", {echoed("DISPLAY", display)});
        return filled("{} has {}-bit colour, on which she cannot be drawn; she needs at least {}-bit colour "
                      "(run the X server at depth 24)",
                      {where, std::to_string(screen->depth()), std::to_string(kLeastDepth)});
    }
    // The screen's size comes rounded to whole logical pixels: where her
    // logical size fits, she is at most half a logical pixel too large. At
    // a scale of 1 the screen fit keeps her top-left on a smaller screen.
    if (scale > 1 && std::min(screen->size().width(), screen->size().height()) < kWindowPixels)
        return scaleFailure(given, scale);
    return {};
}

} // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv, const SessionEnvironment& session)
{
    // The settings as given: the ones replaced, and all that are set, which
    // together may still make her too large.
    std::vector<std::string> replaced;
    std::vector<std::string> given;
    int global = 1;
    int screenFactor = 1;
    for (const ScaleVariable& variable : kScaleVariables) {
        if (!qEnvironmentVariableIsSet(variable.name))
            continue;
        const std::string value = qgetenv(variable.name).toStdString();
        given.push_back(echoed(variable.name, value));
        const BoundedSetting bounded = variable.bound(value);
        int& factor = variable.global ? global : screenFactor;
        factor = std::max(factor, bounded.scale);
        if (bounded.changed) {
            replaced.push_back(given.back());
            qputenv(variable.name, QByteArray::fromStdString(bounded.value));
        }
    }
    // Without a setting the screen's own scale decides, which is the
    // toolkit's to tell.
    const std::optional<ScaleBound> bound = given.empty() ? std::nullopt : knownScaleBound(session);
    const std::optional<int> largest = bound ? std::optional(bound->largest) : std::nullopt;
    const int native = bound ? bound->native : 1;
    if (global * screenFactor * native > largest.value_or(kLargestScale)) {
        // The platform's own DPI and the per-screen factors are left out so
        // that the global factor alone decides, with the platform's own
        // scale, which nothing turns off.
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        qputenv("QT_SCALE_FACTOR", QByteArray::number(std::max(1, largest.value_or(kLargestScale) / native)));
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
        qunsetenv("QT_FONT_DPI");
        if (replaced.empty())
            replaced = given;
    }

    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    auto app = std::make_unique<QApplication>(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int scale = qRound(screen->devicePixelRatio());
    if (const std::string failure = screenFailure(screen, scale, given); !failure.empty()) {
        say(failure);
        return nullptr;
    }
    if (!replaced.empty())
        say(scaleNotice(replaced, scale, largest));
    return app;
}

} // namespace fumori
