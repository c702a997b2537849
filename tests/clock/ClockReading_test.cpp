// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// The clock texts come from one reading of the wall clock per tick, and a
// date asked for later reads the clock again.

#include "form/Form1.h"

#include "clock/FormTimers.h"
#include "form/CaptionLabel.h"
#include "form/FrameStore.h"

#include <QTest>

#include <deque>
#include <optional>

using namespace fumori;

namespace {

QString text(const Form1& form, const char* name)
{
    return form.findChild<CaptionLabel*>(QString::fromLatin1(name))->text();
}

} // namespace

class ClockReadingTest : public QObject {
    Q_OBJECT

    std::optional<FrameStore> m_frames;

private slots:
    void initTestCase() { m_frames = FrameStore::load(); }

    // The clock turns midnight between the time and the date of one tick:
    // both texts still show the same instant, never the old time with the
    // new date.
    void bothTextsShowOneInstant()
    {
        Form1 form(*m_frames);
        std::deque<QDateTime> readings{
            QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999)),
            QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0, 1)),
            QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0, 501)),
            QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0, 502)),
        };
        form.timers().localClock().setWallClock([&] {
            const QDateTime t = readings.front();
            if (readings.size() > 1)
                readings.pop_front();
            return t.toMSecsSinceEpoch();
        });
        form.Timer2_Timer();
        QCOMPARE(text(form, "Label2"), QStringLiteral("23:59"));
        QCOMPARE(text(form, "Label1"), QStringLiteral("12月31日（金）"));
        form.Timer2_Timer();
        QCOMPARE(text(form, "Label2"), QStringLiteral("0:00"));
        QCOMPARE(text(form, "Label1"), QStringLiteral("1月1日（土）"));
    }

    // After a tick, the clock is set to another day: a date asked for next
    // (as a countdown does) is read from the clock, not from the tick's.
    void aDateAloneReadsTheClock()
    {
        Form1 form(*m_frames);
        QDateTime wall(QDate(1999, 8, 13), QTime(9, 59, 58));
        form.timers().localClock().setWallClock([&] { return wall.toMSecsSinceEpoch(); });
        form.Timer2_Timer();
        wall = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6));
        const CivilDate d = form.services().now().date;
        QCOMPARE(d.year, 2001);
        QCOMPARE(d.month, 2);
        QCOMPARE(d.day, 3);
    }
};

QTEST_MAIN(ClockReadingTest)
#include "ClockReading_test.moc"
