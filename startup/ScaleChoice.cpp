// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "ScaleChoice.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace fumori {

namespace {

// A finite number and nothing else, as the toolkit reads it.
std::optional<double> finiteNumber(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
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
            const std::size_t equals = entry.find('=');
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
    const std::optional<double> number = finiteNumber(value);
    if (!number || *number < kBaseDpi)
        return {std::to_string(kBaseDpi), true};
    const double dpi = std::min(std::floor(*number + 0.5), double(kBaseDpi) * kLargestScale);
    if (dpi == *number)
        return {std::string(value), false};
    return {std::to_string(static_cast<int>(dpi)), true};
}

int largestScaleThatFits(int width, int height, int side)
{
    return std::clamp(std::min(width, height) / std::max(side, 1), 1, kLargestScale);
}

std::string scaleNotice(const std::vector<std::string>& settings, int used, int largest)
{
    std::string line = "fumori: ";
    if (settings.empty()) {
        line += "at the screen's own scale she would not fit on it";
    } else {
        line += "ignoring ";
        for (std::size_t i = 0; i < settings.size(); ++i)
            line += (i == 0 ? "" : i + 1 == settings.size() ? " and " : ", ") + settings[i];
        line += ": her scale is a whole number from 1 to " + std::to_string(largest) + " on this screen";
    }
    return line + "; using " + std::to_string(used);
}

} // namespace fumori
