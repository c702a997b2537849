// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "clock/FormTimers.h"
#include "form/Form1.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTest>

#include <algorithm>
#include <optional>

namespace fumori::test {

// A clock watch that tells what the test's clocks do: the turn of the
// minute it was told to expect, and every setting of the wall clock.
class TestClockWatch final : public ClockWatch {
public:
    using ClockWatch::ClockWatch;
    bool tellsOfChanges() const override { return true; }
    void expectChangeAt(qint64 wallMs) override { expected = wallMs; }

    std::optional<qint64> expected; // wall ms
    bool clockSet = false;
};

// How the window learns that its clock texts change.
enum class Told { byWatch, byPolling };

// Both of the window's clocks under the test's hand: the monotonic one its
// timers sleep on, and the wall clock its texts read, which runs along with
// it from `wall` unless the test sets it elsewhere.
struct TestClocks {
    Millis now = 0;
    QDateTime wall = QDateTime(QDate(1999, 8, 13), QTime(9, 59, 58));
    TestClockWatch* watch = nullptr; // owned by the window's timers
    int wakes = 0;                   // by runUntil, the watch's included

    // The system clock is set: from now on it reads `reading` onwards.
    void setWall(const QDateTime& reading)
    {
        wall = reading.addMSecs(-now);
        if (watch)
            watch->clockSet = true;
    }

    void attach(Form1& form, Told told = Told::byWatch)
    {
        form.timers().setClock([this] { return now; });
        form.timers().localClock().setWallClock([this] { return wall.addMSecs(now).toMSecsSinceEpoch(); });
        if (told == Told::byWatch)
            form.timers().setClockWatch(watch = new TestClockWatch);
        else
            form.timers().setClockWatch(new PolledClockWatch);
    }

    // When the watch tells next, on the monotonic clock; none if it is not
    // armed.
    std::optional<Millis> watchDue() const
    {
        if (!watch)
            return std::nullopt;
        if (watch->clockSet)
            return now;
        if (!watch->expected)
            return std::nullopt;
        return std::max<Millis>(now, *watch->expected - wall.toMSecsSinceEpoch());
    }

    // What happens at now: the watch tells, if due, then the timer wakes,
    // if due; as after a stop both are ready at once.
    void deliverDue(Form1& form)
    {
        if (const auto due = watchDue(); due && *due <= now)
            tell();
        if (form.timers().armedWake() <= now)
            form.timers().wake();
    }

    // Every wake the window would have had up to t, the watch's included,
    // at its own time. A wake that arms none later would have this loop run
    // for ever: it fails the test instead.
    void runUntil(Form1& form, Millis t)
    {
        std::optional<Millis> last;
        for (int told = 0;; ++told) {
            const Millis next = form.timers().armedWake();
            if (const auto due = watchDue(); due && *due <= t && *due <= next) {
                if (told > 1000)
                    return failStalled(now, *due);
                now = *due;
                tell();
                ++wakes;
                continue;
            }
            if (next > t)
                break;
            if (last && next <= *last)
                return failStalled(*last, next);
            last = now = next;
            told = 0;
            form.timers().wake();
            ++wakes;
        }
        now = t;
    }

    void tell()
    {
        watch->clockSet = false;
        watch->expected.reset();
        emit watch->changed();
    }

    // The same failure for a test that wakes the window itself.
    static void failStalled(Millis woke, Millis armed)
    {
        QTest::qFail(
            qPrintable(QStringLiteral("the wake at %1 ms armed the next one at %2 ms").arg(woke).arg(armed)),
            __FILE__, __LINE__);
    }
};

// Widget updates are posted events; delivering them paints at once.
inline void flushPaints()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace fumori::test
