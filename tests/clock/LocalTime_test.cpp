// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// One conversion to local time serves a whole local minute; every reading
// must still give exactly what converting it afresh gives, in zones whose
// offsets change by an hour, by half an hour, or sit at half hours.

#include "LocalTime.h"

#include <QDateTime>
#include <QTest>

#include <random>

using namespace fumori;

namespace {

// Feeds the readings through one LocalTime and checks each against a fresh
// conversion; reports the first that differs.
void expectSameAsFresh(const std::vector<qint64>& readings)
{
    LocalTime local;
    for (const qint64 ms : readings) {
        const LocalTime::Reading got = local.at(ms);
        const QDateTime fresh = QDateTime::fromMSecsSinceEpoch(ms);
        const QString where = QStringLiteral("at %1 (%2)").arg(ms).arg(fresh.toString(Qt::ISODateWithMs));
        QVERIFY2(got.date == fresh.date(),
                 qPrintable(where + QStringLiteral(": date ") + got.date.toString(Qt::ISODate)));
        QVERIFY2(got.msOfDay == fresh.time().msecsSinceStartOfDay(),
                 qPrintable(where + QStringLiteral(": time ")
                            + QTime::fromMSecsSinceStartOfDay(got.msOfDay).toString(Qt::ISODateWithMs)));
    }
}

qint64 utc(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC).toMSecsSinceEpoch();
}

// Half-second polls with some drift, from two minutes before `around` to two after.
std::vector<qint64> pollsAround(qint64 around, std::mt19937& dice)
{
    std::vector<qint64> readings;
    std::uniform_int_distribution<int> drift(0, 37);
    for (qint64 t = around - 120'000; t < around + 120'000; t += 500 - drift(dice))
        readings.push_back(t);
    return readings;
}

} // namespace

class LocalTimeTest : public QObject {
    Q_OBJECT

    QByteArray m_savedZone;

private slots:
    void initTestCase() { m_savedZone = qgetenv("TZ"); }
    void cleanupTestCase() { qputenv("TZ", m_savedZone); }

    void matchesFreshConversion_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("Berlin: summer time by an hour") << QByteArray("Europe/Berlin");
        QTest::newRow("Lord Howe: by half an hour") << QByteArray("Australia/Lord_Howe");
        QTest::newRow("St John's: at a half hour") << QByteArray("America/St_Johns");
        QTest::newRow("Tokyo: none") << QByteArray("Asia/Tokyo");
    }

    void matchesFreshConversion()
    {
        QFETCH(QByteArray, zone);
        qputenv("TZ", zone);
        std::mt19937 dice(1999);
        const qint64 turns[] = {
            utc(2026, 3, 29, 1, 0),   // Berlin springs forward
            utc(2026, 10, 25, 1, 0),  // and falls back: 02:00 to 03:00 twice
            utc(2026, 4, 4, 15, 0),   // Lord Howe falls back half an hour
            utc(2026, 10, 3, 15, 30), // and springs forward
            utc(2026, 3, 8, 5, 30),   // St John's springs forward
            utc(2026, 11, 1, 4, 30),  // and falls back
            utc(1999, 12, 31, 15, 0), // Tokyo's midnight into 2000
            utc(2000, 2, 28, 23, 0),  // into a leap day, an hour before UTC's
        };
        for (const qint64 turn : turns) {
            expectSameAsFresh(pollsAround(turn, dice));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The clock set anywhere between 1900 and 2100, back or forward, with a
    // few half-second polls after each setting.
    void followsTheClockWhereverItIsSet()
    {
        qputenv("TZ", "Europe/Berlin");
        std::mt19937 dice(2026);
        std::uniform_int_distribution<qint64> anywhere(utc(1900, 1, 1, 0, 0), utc(2100, 12, 31, 23, 59));
        std::uniform_int_distribution<int> polls(0, 5);
        std::vector<qint64> readings;
        for (int jump = 0; jump < 3000; ++jump) {
            qint64 t = anywhere(dice);
            for (int n = polls(dice); n >= 0; --n, t += 500)
                readings.push_back(t);
            // Sometimes only a little back or on, as a clock fixed by hand.
            if (jump % 3 == 0)
                readings.push_back(t - 2'000 * polls(dice) - 1);
        }
        expectSameAsFresh(readings);
    }

    // The zone changes within a minute: the readings still reuse the old
    // conversion until told to forget it, as the window is when the zone
    // file is replaced; then the next one shows the new zone, and the end
    // of the minute it gives is that zone's.
    void aForgottenConversionShowsTheNewZone()
    {
        qputenv("TZ", "Asia/Tokyo");
        LocalTime local;
        const qint64 t = utc(2026, 12, 22, 10, 7) + 12'345;
        QCOMPARE(local.at(t).msOfDay, (19 * 60 + 7) * 60'000 + 12'345);
        qputenv("TZ", "Asia/Kolkata");
        QCOMPARE(local.at(t + 1).msOfDay, (19 * 60 + 7) * 60'000 + 12'346);
        local.forget();
        QCOMPARE(local.at(t + 2).msOfDay, (15 * 60 + 37) * 60'000 + 12'347);
        QCOMPARE(local.minuteEnds(), utc(2026, 12, 22, 10, 8));
    }
};

QTEST_MAIN(LocalTimeTest)
#include "LocalTime_test.moc"
