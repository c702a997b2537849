// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/WindowServices.h"

#include <array>
#include <random>
#include <string_view>

namespace fumori {

class CaptionLabel;
class ClientArea;
class LocalClock;

// What the logic asks of the window, done with Qt. The clock and the dice
// are read here and nowhere else; painting only draws what it is told.
class QtWindowServices : public WindowServices {
public:
    // The picture, the labels (Label1, Label2 and Label3 in that order) and
    // the clock must outlive the services.
    QtWindowServices(ClientArea* picture, std::array<CaptionLabel*, 3> labels, LocalClock& clock);

    void showFrame(Frame f) override;
    void moveSpeechLeft(Twips left) override;
    void setCaption(Label label, std::string_view utf8) override;
    void randomize() override;
    float randomNext() override;
    ClockReading now() override;

    // For tests: the same draws in two windows.
    void reseed(std::uint32_t seed) { m_generator.seed(seed); }

private:
    CaptionLabel* label(Label which) const;

    ClientArea* m_picture;
    std::array<CaptionLabel*, 3> m_labels;
    LocalClock& m_clock;
    std::mt19937 m_generator;
};

} // namespace fumori
