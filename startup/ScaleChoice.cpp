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
        return {"1", true, 1};
    const int whole = wholeScale(*number);
    if (whole == *number)
        return {std::string(value), false, whole};
    return {std::to_string(whole), true, whole};
}

BoundedSetting boundScreenScaleFactors(std::string_view list)
{
    BoundedSetting bounded{"", false, 1};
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
            bounded.scale = std::max(bounded.scale, one.scale);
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
        return {std::to_string(kBaseDpi), true, 1};
    const double dpi = std::min(std::floor(*number + 0.5), double(kBaseDpi) * kLargestScale);
    const int scale = wholeScale(dpi / kBaseDpi);
    if (read && dpi == *read)
        return {std::string(value), false, scale};
    return {std::to_string(static_cast<int>(dpi)), true, scale};
}

int largestScaleThatFits(int width, int height, int side)
{
    return std::clamp(std::min(width, height) / std::max(side, 1), 1, kLargestScale);
}

namespace {

std::string listed(const std::vector<std::string>& settings)
{
    std::string list;
    for (std::size_t i = 0; i < settings.size(); ++i)
        list += (i == 0 ? "" : i + 1 == settings.size() ? " and " : ", ") + settings[i];
    return list;
}

} // namespace

std::string scaleNotice(const std::vector<std::string>& settings, int used, std::optional<int> largest)
{
    return filled("ignoring {}: her scale is a whole number from 1 to {}{}; using {}",
                  {listed(settings), std::to_string(largest.value_or(kLargestScale)),
                   largest ? " on this screen" : "", std::to_string(used)});
}

std::string scaleFailure(const std::vector<std::string>& settings, int used)
{
    const std::string cause = settings.empty() ? "the screen's own" : filled("from {}", {listed(settings)});
    return filled("her scale of {} ({}) makes her larger than the screen; start her with "
                  "QT_ENABLE_HIGHDPI_SCALING=0 and a smaller whole QT_SCALE_FACTOR",
                  {std::to_string(used), cause});
}

} // namespace fumori
