// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// Every reading gives the zone's local time and the end of its local minute,
// in zones whose offsets change by an hour, by half an hour, or sit at half
// hours, and the reading after a change of zone shows the new zone.
//
// TZ sets the zone for the C library the readings go through. The GNU one
// reads the zone database's names; the Windows C runtime reads only a
// zone's abbreviation and offset, with the United States' summer time
// rules when a summer abbreviation follows, so there the zones are those it
// can be given.

#include "clock/LocalTime.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

#include <random>

using namespace fumori;

namespace {

// The local time from the zone's offset as Qt's own reader of the zone
// files gives it, not from the C library the readings go through.
QDateTime localBy(const QTimeZone& zone, qint64 ms)
{
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
    return utc.addSecs(zone.offsetFromUtc(utc)).toOffsetFromUtc(0);
}

// Checks each reading against the zone's offset, and the end of its minute:
// the first moment, at most a minute on, whose local time is on a minute's
// turn; reports the first that is wrong.
void expectLocalTimeAndMinuteEnd(const QTimeZone& zone, const std::vector<qint64>& readings)
{
    for (const qint64 ms : readings) {
        const LocalTime got = LocalTime::at(ms);
        const QDateTime want = localBy(zone, ms);
        const QString where = QStringLiteral("at %1 (%2)").arg(ms).arg(want.toString(Qt::ISODateWithMs));
        QVERIFY2(got.date == want.date(),
                 qPrintable(where + QStringLiteral(": date ") + got.date.toString(Qt::ISODate)));
        QVERIFY2(got.msOfDay == want.time().msecsSinceStartOfDay(),
                 qPrintable(where + QStringLiteral(": time ")
                            + QTime::fromMSecsSinceStartOfDay(got.msOfDay).toString(Qt::ISODateWithMs)));
        const QString ends = where + QStringLiteral(": minute ends at %1").arg(got.minuteEnds);
        QVERIFY2(got.minuteEnds > ms && got.minuteEnds <= ms + kMinuteMs, qPrintable(ends));
        QVERIFY2(localBy(zone, got.minuteEnds).time().msecsSinceStartOfDay() % kMinuteMs == 0,
                 qPrintable(ends));
        const QDateTime lastOfIt = localBy(zone, got.minuteEnds - 1);
        QVERIFY2(lastOfIt.date() == want.date()
                     && lastOfIt.time().msecsSinceStartOfDay() / kMinuteMs
                         == want.time().msecsSinceStartOfDay() / kMinuteMs,
                 qPrintable(ends));
    }
}

qint64 utc(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc()).toMSecsSinceEpoch();
}

// The earliest time the C library gives the local time of: the Windows C
// runtime reads none before 1970.
#ifdef Q_OS_WIN
const qint64 kEarliest = 0;
#else
const qint64 kEarliest = utc(1900, 1, 1, 0, 0);
#endif

// The zone TZ names for the C library, and the same zone for Qt.
struct Zone {
    QByteArray tz;
    QTimeZone qt;
};

#ifdef Q_OS_WIN
const Zone kSummerByAnHour{"EST5EDT", QTimeZone("America/New_York")};
const Zone kAtHalfHourEast{"IST-5:30", QTimeZone(5 * 3600 + 1800)};
const Zone kAtHalfHourWest{"NST3:30", QTimeZone(-(3 * 3600 + 1800))};
const Zone kNoSummerTime{"JST-9", QTimeZone(9 * 3600)};
#else
const Zone kSummerByAnHour{"Europe/Berlin", QTimeZone("Europe/Berlin")};
const Zone kAtHalfHourEast{"Asia/Kolkata", QTimeZone("Asia/Kolkata")};
const Zone kAtHalfHourWest{"America/St_Johns", QTimeZone("America/St_Johns")};
const Zone kNoSummerTime{"Asia/Tokyo", QTimeZone("Asia/Tokyo")};
#endif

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

    void givesTheZonesTimeAndMinuteEnd_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QTimeZone>("tz");
        QTest::newRow("summer time by an hour") << kSummerByAnHour.tz << kSummerByAnHour.qt;
#ifndef Q_OS_WIN
        QTest::newRow("Lord Howe: by half an hour")
            << QByteArray("Australia/Lord_Howe") << QTimeZone("Australia/Lord_Howe");
#endif
        QTest::newRow("at a half hour") << kAtHalfHourWest.tz << kAtHalfHourWest.qt;
        QTest::newRow("none") << kNoSummerTime.tz << kNoSummerTime.qt;
    }

    void givesTheZonesTimeAndMinuteEnd()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QTimeZone, tz);
        qputenv("TZ", zone);
        QVERIFY(tz.isValid());
        std::mt19937 dice(1999);
        const qint64 turns[] = {
            utc(2026, 3, 29, 1, 0),   // Berlin springs forward
            utc(2026, 10, 25, 1, 0),  // and falls back: 02:00 to 03:00 twice
            utc(2026, 4, 4, 15, 0),   // Lord Howe falls back half an hour
            utc(2026, 10, 3, 15, 30), // and springs forward
            utc(2026, 3, 8, 5, 30),   // St John's springs forward
            utc(2026, 11, 1, 4, 30),  // and falls back
            utc(2026, 3, 8, 7, 0),    // New York springs forward
            utc(2026, 11, 1, 6, 0),   // and falls back
            utc(1999, 12, 31, 15, 0), // Tokyo's midnight into 2000
            utc(2000, 2, 28, 23, 0),  // into a leap day, an hour before UTC's
        };
        for (const qint64 turn : turns) {
            expectLocalTimeAndMinuteEnd(tz, pollsAround(turn, dice));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The clock set anywhere between 1900 (1970 on Windows) and 2100, back
    // or forward, with a few half-second polls after each setting.
    void followsTheClockWhereverItIsSet()
    {
        qputenv("TZ", kSummerByAnHour.tz);
        std::mt19937 dice(2026);
        std::uniform_int_distribution<qint64> anywhere(kEarliest, utc(2100, 12, 31, 23, 59));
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
        expectLocalTimeAndMinuteEnd(kSummerByAnHour.qt, readings);
    }

    // The zone changes within a minute, as when the zone file is replaced:
    // the very next reading shows the new zone, and the end of the minute it
    // gives is that zone's.
    void theReadingAfterAChangeOfZoneShowsTheNewZone()
    {
        qputenv("TZ", kNoSummerTime.tz);
        const qint64 t = utc(2026, 12, 22, 10, 7) + 12'345;
        QCOMPARE(LocalTime::at(t).msOfDay, (19 * 60 + 7) * 60'000 + 12'345);
        qputenv("TZ", kAtHalfHourEast.tz);
        const LocalTime after = LocalTime::at(t + 1);
        QCOMPARE(after.msOfDay, (15 * 60 + 37) * 60'000 + 12'346);
        QCOMPARE(after.minuteEnds, utc(2026, 12, 22, 10, 8));
    }
};

QTEST_MAIN(LocalTimeTest)
#include "LocalTime_test.moc"
