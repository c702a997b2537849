// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// The window's dice: each start draws a sequence of its own.

#include "form/QtWindowServices.h"

#include "clock/LocalTime.h"

#include <QTest>

#include <array>

using namespace fumori;

namespace {

std::array<float, 4> firstDraws(QtWindowServices& services)
{
    services.randomize();
    std::array<float, 4> draws{};
    for (float& r : draws)
        r = services.randomNext();
    return draws;
}

} // namespace

class RandomSeedTest : public QObject {
    Q_OBJECT

private slots:
    // Seeded one right after the other, as two starts in the same instant
    // would be: still two sequences. A seed that never reaches the
    // generator gives both the same.
    void freshlySeededServicesDrawDifferently()
    {
        for (int pair = 0; pair < 20; ++pair) {
            LocalClock clock;
            QtWindowServices one(nullptr, {}, clock);
            QtWindowServices two(nullptr, {}, clock);
            const auto first = firstDraws(one);
            const auto second = firstDraws(two);
            QVERIFY2(
                first != second,
                qPrintable(QStringLiteral("pair %1 drew %2 first in both").arg(pair).arg(double(first[0]))));
        }
    }
};

QTEST_MAIN(RandomSeedTest)
#include "RandomSeed_test.moc"
