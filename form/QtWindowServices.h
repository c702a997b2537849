// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/WindowServices.h"

#include <QDateTime>
#include <QObject>

#include <array>
#include <functional>
#include <random>
#include <string_view>

namespace fumori {

class CaptionLabel;

// What the logic asks of the window, done with Qt. The clock and the dice
// are read here and nowhere else; painting only draws what it is told.
class QtWindowServices : public QObject, public WindowServices {
    Q_OBJECT

public:
    // The labels are Label1, Label2 and Label3 in that order.
    explicit QtWindowServices(std::array<CaptionLabel*, 3> labels);

    void showFrame(Frame f) override;
    void moveSpeechLeft(Twips left) override;
    void setCaption(Label label, std::string_view utf8) override;
    void randomize() override;
    float randomNext() override;
    ClockReading now() override;

    // Where the date and the time of day come from, in milliseconds since
    // 1970 UTC; a test may set a clock of its own, which may jump anywhere.
    using WallClock = std::function<qint64()>;
    void setWallClock(WallClock clock) { m_wallClock = std::move(clock); }

    // When (UTC milliseconds) the local minute of the last reading ends: the
    // clock texts stay as they are until then.
    qint64 nextMinuteTurn() const { return m_minuteEnds; }

    // For tests: the same draws in two windows.
    void reseed(std::uint32_t seed) { m_generator.seed(seed); }

signals:
    // The logic showed f: the form is to show it as its picture.
    void frameChosen(Frame f);

private:
    CaptionLabel& label(Label which) const;

    std::array<CaptionLabel*, 3> m_labels;
    std::mt19937 m_generator;
    WallClock m_wallClock = &QDateTime::currentMSecsSinceEpoch;
    qint64 m_minuteEnds = 0;
};

} // namespace fumori
