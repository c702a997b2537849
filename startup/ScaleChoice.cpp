// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "startup/ScaleChoice.h"

#include "startup/Message.h"

#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>

namespace fumori {

namespace {

// A scale factor as the toolkit reads one (QString::toDouble): a number in
// the C locale's form, blanks around it ignored; here only a finite one.
std::optional<double> finiteNumber(std::string_view text)
{
    bool ok = false;
    const double value =
        QString::fromLocal8Bit(QByteArrayView(text.data(), qsizetype(text.size()))).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The toolkit reads QT_FONT_DPI with qEnvironmentVariableIntValue: a whole
// number in C's notation (0x90 and 0220 are 144), blanks around it ignored,
// and no longer than its buffer for one; other values it ignores.
constexpr qsizetype kLongestDpiText = 13;

std::optional<int> dpiAsRead(std::string_view text)
{
    bool ok = false;
    const int value = QByteArrayView(text.data(), qsizetype(text.size())).toInt(&ok, 0);
    if (!ok || qsizetype(text.size()) > kLongestDpiText)
        return std::nullopt;
    return value;
}

// Halves round up, as the toolkit rounds its own scale.
int wholeScale(double value)
{
    return static_cast<int>(std::clamp(std::floor(value + 0.5), 1.0, double(kLargestScale)));
}

} // namespace

BoundedSetting boundScaleFactor(std::string_view value)
{
    const std::optional<double> number = finiteNumber(value);
    if (!number)
        return {"1", true};
    const int whole = wholeScale(*number);
    if (whole == *number)
        return {std::string(value), false};
    return {std::to_string(whole), true};
}

BoundedSetting boundScreenScaleFactors(std::string_view list)
{
    BoundedSetting bounded{"", false};
    while (true) {
        const std::size_t end = std::min(list.find(';'), list.size());
        const std::string_view entry = list.substr(0, end);
        if (!entry.empty()) {
            // The toolkit takes the name to the last '='.
            const std::size_t equals = entry.rfind('=');
            const std::string_view factor =
                equals == std::string_view::npos ? entry : entry.substr(equals + 1);
            const BoundedSetting one = boundScaleFactor(factor);
            if (equals != std::string_view::npos)
                bounded.value.append(entry.substr(0, equals + 1));
            bounded.value.append(one.value);
            bounded.changed = bounded.changed || one.changed;
        }
        if (end == list.size())
            return bounded;
        bounded.value.push_back(';');
        list.remove_prefix(end + 1);
    }
}

BoundedSetting boundFontDpi(std::string_view value)
{
    const std::optional<int> read = dpiAsRead(value);
    // What the toolkit would ignore is replaced by the nearest whole DPI.
    const std::optional<double> number = read ? std::optional<double>(*read) : finiteNumber(value);
    if (!number || *number < kBaseDpi)
        return {std::to_string(kBaseDpi), true};
    const double dpi = std::min(std::floor(*number + 0.5), double(kBaseDpi) * kLargestScale);
    if (read && dpi == *read)
        return {std::string(value), false};
    return {std::to_string(static_cast<int>(dpi)), true};
}

namespace {

// The logical length Qt gives a device length at a scale: QSize * qreal,
// which rounds halves up.
int logicalLength(int device, double scale)
{
    return static_cast<int>(std::floor(device * (1.0 / scale) + 0.5));
}

bool within(int device, int logical, double scale)
{
    const DeviceSpan span = deviceSpan(logical, scale);
    return span.least <= device && device <= span.most;
}

} // namespace

DeviceSpan deviceSpan(int logical, double scale)
{
    // The edges of the exact span, then one step each where floating point
    // left them off.
    int least = std::max(0, static_cast<int>(std::ceil((logical - 0.5) * scale)));
    if (least > 0 && logicalLength(least - 1, scale) == logical)
        --least;
    else if (logicalLength(least, scale) != logical)
        ++least;
    int most = static_cast<int>(std::ceil((logical + 0.5) * scale)) - 1;
    if (logicalLength(most + 1, scale) == logical)
        ++most;
    else if (logicalLength(most, scale) != logical)
        --most;
    return {least, most};
}

DeviceSize deviceSize(int logicalWidth, int logicalHeight, double scale, const std::vector<DeviceSize>& told)
{
    for (const DeviceSize& size : told)
        if (within(size.width, logicalWidth, scale) && within(size.height, logicalHeight, scale))
            return size;
    return {deviceSpan(logicalWidth, scale).least, deviceSpan(logicalHeight, scale).least};
}

int largestScaleThatFits(int width, int height, int side)
{
    return std::clamp(std::min(width, height) / std::max(side, 1), 1, kLargestScale);
}

std::string scaleNotice(const std::vector<std::string>& settings, int used, int largest)
{
    if (settings.empty())
        return filled("at the screen's own scale she would not fit on it; using {}", {std::to_string(used)});
    std::string names;
    for (std::size_t i = 0; i < settings.size(); ++i)
        names += (i == 0 ? "" : i + 1 == settings.size() ? " and " : ", ") + settings[i];
    return filled("ignoring {}: her scale is a whole number from 1 to {} on this screen; using {}",
                  {names, std::to_string(largest), std::to_string(used)});
}

} // namespace fumori
