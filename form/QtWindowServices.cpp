// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/QtWindowServices.h"

#include "clock/LocalTime.h"
#include "form/CaptionLabel.h"
#include "form/ClientArea.h"
#include "logic/Random.h"

#include <chrono>

namespace fumori {

QtWindowServices::QtWindowServices(ClientArea* picture, std::array<CaptionLabel*, 3> labels,
                                   LocalClock& clock)
    : m_picture(picture),
      m_labels(labels),
      m_clock(clock)
{
}

void QtWindowServices::showFrame(Frame f) { m_picture->showFrame(f); }

void QtWindowServices::moveSpeechLeft(Twips left)
{
    label(Label::Label3)->moveLeft(toPixels(static_cast<float>(left)));
}

void QtWindowServices::setCaption(Label which, std::string_view utf8)
{
    // The same text again changes nothing; the same speech again is spoken
    // again all the same, as it comes into her window.
    label(which)->setCaption(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void QtWindowServices::randomize()
{
    // Both clocks whole, each bit mixed into the generator's state: folding
    // them into one word by xor lost the difference between two seedings in
    // a row about one time in six, as both clocks step by the same amount.
    const auto steady =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto system =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint32_t>(steady), static_cast<std::uint32_t>(steady >> 32),
                       static_cast<std::uint32_t>(system), static_cast<std::uint32_t>(system >> 32)};
    m_generator.seed(seed);
}

float QtWindowServices::randomNext() { return unitFloatFromBits(static_cast<std::uint32_t>(m_generator())); }

ClockReading QtWindowServices::now()
{
    const LocalTime reading = m_clock.read();
    const QTime t = QTime::fromMSecsSinceStartOfDay(reading.msOfDay);
    return {{reading.date.year(), reading.date.month(), reading.date.day()},
            {t.hour(), t.minute(), t.second()}};
}

CaptionLabel* QtWindowServices::label(Label which) const
{
    return m_labels.at(static_cast<std::size_t>(which));
}

} // namespace fumori
